#pragma once
// GPUSkinningBetterList<T>: a growable array with a fixed growth step and stack operations. Clear keeps
// the buffer and its contents, and the buffer is handed out directly: slots past `size` may hold stale
// elements until overwritten. An empty slot is T{} (none for pointers, zeros for value records).
// No buffer is an empty `buffer` (a real one always holds at least one slot).

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "files/errors.h"

template <class T>
class GPUSkinningBetterList {
 public:
  std::vector<T> buffer;
  int size = 0;
  int bufferIncrement;

  explicit GPUSkinningBetterList(int increment) : bufferIncrement(std::max(1, increment)) {}

  int Capacity() const { return static_cast<int>(buffer.size()); }

  // buffer[i] directly: the capacity bounds the index, not size (GF::IndexError outside it).
  T& operator[](int i) { return buffer[Checked(i)]; }
  const T& operator[](int i) const { return buffer[Checked(i)]; }

  void AllocateMore() {
    std::vector<T> grown(buffer.size() + static_cast<std::size_t>(bufferIncrement));
    if (size > 0) std::copy(buffer.begin(), buffer.end(), grown.begin());
    buffer = std::move(grown);
  }
  void Clear() { size = 0; }
  void Release() {
    buffer = {};
    size = 0;
  }
  void Add(T item) {
    if (buffer.empty() || size == Capacity()) AllocateMore();
    buffer[static_cast<std::size_t>(size++)] = std::move(item);
  }
  // Grows by the step or to the exact need, whichever is larger.
  void AddRange(const std::vector<T>& items) {
    if (items.empty()) return;
    const std::size_t n = items.size();
    const auto used = static_cast<std::size_t>(size);
    if (buffer.empty()) {
      buffer.assign(std::max(static_cast<std::size_t>(bufferIncrement), n), T{});
    } else if (buffer.size() < used + n) {
      std::vector<T> grown(std::max(buffer.size() + static_cast<std::size_t>(bufferIncrement), used + n));
      std::copy(buffer.begin(), buffer.end(), grown.begin());
      buffer = std::move(grown);
    }
    std::copy(items.begin(), items.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    size += static_cast<int>(n);
  }
  void RemoveAt(int index) {
    if (index < 0 || buffer.empty() || index >= size) return;
    --size;
    buffer[static_cast<std::size_t>(index)] = T{};
    for (int i = index; i < size; ++i) buffer[static_cast<std::size_t>(i)] = std::move(buffer[static_cast<std::size_t>(i) + 1]);
    buffer[static_cast<std::size_t>(size)] = T{};
  }
  // The last element, its slot emptied; T{} when there is none.
  T Pop() {
    if (buffer.empty() || size == 0) return T{};
    T item = std::move(buffer[static_cast<std::size_t>(--size)]);
    buffer[static_cast<std::size_t>(size)] = T{};
    return item;
  }
  T Peek() const {
    if (buffer.empty() || size == 0) return T{};
    return buffer[static_cast<std::size_t>(size) - 1];
  }

 private:
  std::size_t Checked(int i) const {
    if (i < 0 || i >= Capacity()) {
      throw GF::IndexError("GPUSkinningBetterList: index " + std::to_string(i) + " outside the capacity " +
                           std::to_string(Capacity()));
    }
    return static_cast<std::size_t>(i);
  }
};
