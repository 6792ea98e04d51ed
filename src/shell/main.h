#pragma once
// The main object: decides the mode switches, gathers the core components on its scene object and
// launches Lua just before the first frame.

#include "scenix/coroutine.h"
#include "shell/singleton_mono.h"

namespace GF {

class Main : public SingletonMono<Main> {
 public:
  // Editor-only: the values given to the global switches when running in the editor.
  bool IsUsedBundle = false;
  bool IsGameUpdate = false;

  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;

  // Disposes the Lua environment and launches it again; ignored while a re-entry is under way. Called
  // while Lua is being launched (from Bootstrap's main chunk), it waits for that launch to finish and
  // starts on the next frame.
  void ReEnterLua();
  bool ReEntering() const { return _reEntering; }
  void FinishHotUpdate();
  void SetLoadingPercent(float percent, long finishedSize, long totalSize);
  void RegisterFont();

 private:
  scenix::Routine CoReEnter();
  void Launch();

  bool _reEntering = false;
  bool _launching = false;  // the scripts' main chunk may be running on the environment
};

}  // namespace GF
