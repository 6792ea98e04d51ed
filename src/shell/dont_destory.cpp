/*
 * Marks the component's own scene object as persistent when it awakes.
 */
#include "shell/dont_destory.h"

#include "scenix/game_object.h"
#include "scenix/object.h"

void DontDestory::Awake() { scenix::Object::DontDestroyOnLoad(gameObjectPtr()); }
