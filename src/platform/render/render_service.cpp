#include "render/render_service.h"

#include "scenix/engine.h"
#include "scenix/input_source.h"
#include "scenix/time.h"

namespace render {

RenderService::RenderService(const DrawerSettings& settings) : drawer_(std::make_unique<Drawer>(settings)) {
  // The frame count grows at the end of the frame: the frame being drawn is one more, counted from 1.
  hook_ = scenix::Engine::Get().AddFrameHook(scenix::FrameStage::Render,
                                             [this] { drawer_->DrawFrame(scenix::Time::frameCount() + 1L); });
  if (settings.window) feed_ = scenix::InputSource::AddFeed([this] { drawer_->PumpEvents(); });
}

RenderService::~RenderService() {
  if (feed_ != 0) scenix::InputSource::RemoveFeed(feed_);
  scenix::Engine::Get().RemoveFrameHook(hook_);
}

}  // namespace render
