#pragma once
// A frame's worth of script work for the hook benchmarks: GlobalUpdate ticks 32 timers.

inline constexpr char kFrameScript[] = R"lua(
timers = {}
for i = 1, 32 do timers[i] = { left = 1000 + i, step = 0.016 } end
function GlobalUpdate()
  for i = 1, #timers do
    local timer = timers[i]
    timer.left = timer.left - timer.step
    if timer.left <= 0 then timer.left = 1000 end
  end
end
)lua";
