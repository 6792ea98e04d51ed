/*
 * Turns an address or a given texture into one shown picture or component and computes where it
 * lies in the box. SetUrl and SetTexture first Clear the old content, then record the new
 * content's own size and call Place. The fill, alignment and size setters only call Place again,
 * which works from that recorded size, so repeated placing does not compound the scaling.
 * VisibleImage derives the drawn part of a texture from the rectangle Place left behind.
 */
#include "paneui/loader.h"

#include <algorithm>
#include <utility>

#include "paneui/object_factory.h"
#include "paneui/package.h"
#include "paneui/ui_address.h"
#include "scenix/log.h"

namespace paneui {
namespace {

UILoader::ExternalLoader& ExternalLoaderSlot() {
  static UILoader::ExternalLoader loader;
  return loader;
}

// Side 0 is the start, 1 the middle and 2 the end, matching the order of AlignH and AlignV. Free
// space is negative when content overhangs: -200 centred gives -100, cutting both ends equally.
float Aligned(float free, int side) { return side == 0 ? 0 : side == 1 ? free / 2 : free; }

}  // namespace

Rect PlaceContent(LoaderFill fill, bool shrinkOnly, AlignH align, AlignV verticalAlign, float width, float height,
                  float boxWidth, float boxHeight) {
  float w = width, h = height;
  if (fill != LoaderFill::None && width > 0 && height > 0) {
    // For 100 x 50 in a 200 x 200 box the factors are 2 and 4: Fit takes 2 and gives 200 x 100,
    // Fill takes 4 and gives 400 x 200. Content with a zero side skips this, as it would divide by
    // zero.
    float sx = boxWidth / width, sy = boxHeight / height;
    switch (fill) {
      case LoaderFill::Fit:
        sx = sy = std::min(sx, sy);
        break;
      case LoaderFill::Fill:
        sx = sy = std::max(sx, sy);
        break;
      case LoaderFill::FitWidth:
        sy = sx;
        break;
      case LoaderFill::FitHeight:
        sx = sy;
        break;
      case LoaderFill::Stretch:
      case LoaderFill::None:
        break;
    }
    if (shrinkOnly) {
      sx = std::min(sx, 1.0f);
      sy = std::min(sy, 1.0f);
    }
    w = width * sx;
    h = height * sy;
  }
  return {Aligned(boxWidth - w, static_cast<int>(align)), Aligned(boxHeight - h, static_cast<int>(verticalAlign)), w,
          h};
}

void UILoader::SetExternalLoader(ExternalLoader loader) { ExternalLoaderSlot() = std::move(loader); }

void UILoader::Clear() {
  texture_.reset();
  if (content_) {
    // content_ is already null while the object is disposed, so code reached from Dispose finds no
    // content here.
    auto gone = std::exchange(content_, nullptr);
    gone->Dispose();
  }
  contentWidth_ = contentHeight_ = 0;
}

void UILoader::SetUrl(const std::string& url) {
  // The same address is skipped only while it shows something; one that failed earlier is tried
  // again.
  if (url == url_ && (texture_ || content_)) return;
  Clear();
  url_ = url;
  if (url.empty()) {
    Place();
    return;
  }
  if (UrlBody(url)) {
    auto item = UIPackage::GetItemByURL(url);
    if (item) {
      ShowItem(item);
    } else {
      scenix::Log::Error("UILoader {0}: no added package has the item {1}", name, url);
    }
  } else if (const auto& load = ExternalLoaderSlot()) {
    texture_ = load(url);
    if (!texture_) scenix::Log::Error("UILoader {0}: {1} is no texture that can be loaded", name, url);
  } else {
    scenix::Log::Error("UILoader {0}: {1} is no item address, and nothing loads other assets", name, url);
  }
  if (texture_) {
    contentWidth_ = static_cast<float>(texture_->width);
    contentHeight_ = static_cast<float>(texture_->height);
  }
  Place();
}

void UILoader::ShowItem(const std::shared_ptr<PackageItem>& item) {
  if (item->kind() == "image") {
    texture_ = item->texture();
    if (!texture_) scenix::Log::Error("UILoader {0}: the image {1} has no texture", name, url_);
    return;
  }
  auto made = ObjectFactory::NewObject(item);
  if (!made) {
    scenix::Log::Error("UILoader {0}: {1} is a {2} item, which cannot be shown", name, url_, item->kind());
    return;
  }
  content_ = made;
  // Read before Place resizes the object, since this must stay its own size.
  contentWidth_ = made->width();
  contentHeight_ = made->height();
  AddChild(made);
}

void UILoader::SetTexture(std::shared_ptr<scenix::Texture> texture) {
  Clear();
  url_.clear();
  texture_ = std::move(texture);
  if (texture_) {
    contentWidth_ = static_cast<float>(texture_->width);
    contentHeight_ = static_cast<float>(texture_->height);
  }
  Place();
}

void UILoader::SetFill(LoaderFill fill) {
  fill_ = fill;
  Place();
}

void UILoader::SetShrinkOnly(bool shrinkOnly) {
  shrinkOnly_ = shrinkOnly;
  Place();
}

void UILoader::SetAlign(AlignH align) {
  align_ = align;
  Place();
}

void UILoader::SetVerticalAlign(AlignV align) {
  verticalAlign_ = align;
  Place();
}

void UILoader::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Place();
}

void UILoader::Place() {
  // SetSize below calls OnSizeChanged, which calls Place again. The inner call returns here, and
  // the outer one goes on with the new width and height.
  if (placing_) return;
  placing_ = true;
  SetClipChildren(true);
  if (autoSize_ && (texture_ || content_)) SetSize(contentWidth_, contentHeight_);
  contentRect_ = texture_ || content_ ? PlaceContent(fill_, shrinkOnly_, align_, verticalAlign_, contentWidth_,
                                                     contentHeight_, width(), height())
                                      : Rect{};
  if (content_) {
    content_->SetPosition(contentRect_.x, contentRect_.y);
    content_->SetSize(contentRect_.width, contentRect_.height);
  }
  placing_ = false;
}

std::optional<UILoader::ImagePart> UILoader::VisibleImage() const {
  if (!texture_ || contentRect_.width <= 0 || contentRect_.height <= 0) return std::nullopt;
  // Clips the content to the box, then maps the remainder back to texture pixels. A 100 x 50
  // texture filling a 200 x 200 box centred lies at x -100, 400 wide, so px is 0.25 and the source
  // starts at 25 and is 50 wide.
  const float left = std::max(contentRect_.x, 0.0f), top = std::max(contentRect_.y, 0.0f);
  const float right = std::min(contentRect_.x + contentRect_.width, width());
  const float bottom = std::min(contentRect_.y + contentRect_.height, height());
  if (right <= left || bottom <= top) return std::nullopt;
  // Texture pixels per loader unit on each axis.
  const float px = static_cast<float>(texture_->width) / contentRect_.width;
  const float py = static_cast<float>(texture_->height) / contentRect_.height;
  return ImagePart{{(left - contentRect_.x) * px, (top - contentRect_.y) * py, (right - left) * px, (bottom - top) * py},
                   {left, top, right - left, bottom - top}};
}

void UILoader::Dispose() {
  texture_.reset();
  content_.reset();  // a child: disposed with the others
  UIComponent::Dispose();
}

}  // namespace paneui
