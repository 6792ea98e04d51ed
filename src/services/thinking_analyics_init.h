#pragma once
// ThinkingAnalyicsInit: starts the analytics client when the component starts, with the game's
// analytics build settings (analytics_settings.h); settings that cannot be used leave it unstarted.

#include "scenix/component.h"

class ThinkingAnalyicsInit : public scenix::MonoBehaviour {
 public:
  void Start() override;
};
