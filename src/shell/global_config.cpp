/*
 * Combines the editor flag with the two switches; outside the editor both answers are false.
 */
#include "shell/global_config.h"

#include "scenix/application.h"

bool GlobalConfig::IsDevelopmentMode() { return scenix::Application::isEditor() && !IsUsedBundle; }

bool GlobalConfig::SkipsWritableCopy() { return scenix::Application::isEditor() && !IsGameUpdate; }
