---@meta
-- Made by `gfhost types` from the host's bindings; regenerate rather than edit.

GF = {}
GF.Input = {}
GF.Resource = {}
GF.Resource.Bundle = {}
GF.Resource.Scenes = {}
GF.Resource.UI = {}
GF.Utils = {}
HotUpdate = {}
paneui = {}
tween = {}

---@class AdaptiveDirection : MonoBehaviour
---@field cam Camera the camera that projects it (the main camera, taken at start)
---@field dir_1 Vector3 the local Euler angles in degrees while on the left half of the screen
---@field dir_2 Vector3 the local Euler angles in degrees while on the right half of the screen
---@field whidth number the screen width in pixels, taken at start
AdaptiveDirection = {}

---@class Animation : MonoBehaviour
---@field clip AnimationClip the default clip
---@field isPlaying boolean whether any clip plays
---@field playAutomatically boolean whether the default clip plays at start
---@field states AnimationState[] every state
---@field wrapMode integer how clips wrap at their end
Animation = {}

--- adds a clip under a name
---@param clip? AnimationClip
---@param name string
function Animation:AddClip(clip, name) end

--- the number of clips
---@return integer
function Animation:GetClipCount() end

--- the state of a clip
---@param name string
---@return AnimationState
function Animation:GetState(name) end

--- whether a clip plays
---@param name string
---@return boolean
function Animation:IsPlaying(name) end

--- plays a clip (the default one without a name)
---@param name? string|nil
---@return boolean
function Animation:Play(name) end

--- removes a clip
---@param name string
function Animation:RemoveClip(name) end

--- sets the time of every state to 0
function Animation:ResetAllStateTime() end

--- stops one clip, or all
---@param name? string|nil
function Animation:Stop(name) end

---@class AnimationClip : Object
---@field frameRate number frames per second
---@field isLooping boolean whether the clip loops
---@field length number the length in seconds
---@overload fun(): AnimationClip
AnimationClip = {}

---@class AnimationState
---@field clip AnimationClip the state's clip
---@field enabled boolean whether the state plays
---@field length number the clip's length in seconds
---@field name string the state's name
---@field normalizedTime number the playing time as a fraction of the length
---@field speed number the playing speed
---@field time number the playing time in seconds
---@field weight number the blend weight
---@field wrapMode integer how the state wraps at its end
AnimationState = {}

---@class Animator : Behaviour
---@field applyRootMotion boolean whether root motion moves the node
---@field runtimeAnimatorController RuntimeAnimatorController the controller
---@field speed number the playing speed
Animator = {}

--- a boolean parameter
---@param name string
---@return boolean
function Animator:GetBool(name) end

--- the current state of a layer
---@param layer integer
---@return AnimatorStateInfo
function Animator:GetCurrentAnimatorStateInfo(layer) end

--- a number parameter
---@param name string
---@return number
function Animator:GetFloat(name) end

--- an integer parameter
---@param name string
---@return integer
function Animator:GetInteger(name) end

--- whether a parameter exists
---@param name string
---@return boolean
function Animator:HasParameter(name) end

--- plays a state
---@param state string
---@param layer? integer|nil
---@param time? number|nil
function Animator:Play(state, layer, time) end

--- rebinds to the node's hierarchy
function Animator:Rebind() end

--- clears a trigger
---@param name string
function Animator:ResetTrigger(name) end

--- sets a boolean parameter
---@param name string
---@param value? boolean
function Animator:SetBool(name, value) end

--- sets a number parameter
---@param name string
---@param value number
function Animator:SetFloat(name, value) end

--- sets an integer parameter
---@param name string
---@param value integer
function Animator:SetInteger(name, value) end

--- sets a trigger
---@param name string
function Animator:SetTrigger(name) end

--- advances by seconds
---@param deltaTime number
function Animator:Update(deltaTime) end

---@class AnimatorOverrideController : RuntimeAnimatorController
---@field overridesCount integer the number of overrides
---@field runtimeAnimatorController RuntimeAnimatorController the controller it overrides
---@overload fun(base?: RuntimeAnimatorController): AnimatorOverrideController
AnimatorOverrideController = {}

--- the clip standing in for a named one
---@param name string
---@return AnimationClip
function AnimatorOverrideController:Get(name) end

--- replaces a named clip (nil restores it)
---@param name string
---@param clip? AnimationClip
---@return boolean
function AnimatorOverrideController:Set(name, clip) end

--- makes clip stand in for the clip named clipName (nil restores it)
---@param clipName string
---@param clip? AnimationClip
function AnimatorOverrideController:SetOverrideClip(clipName, clip) end

---@class AnimatorStateInfo
---@field length number the state's length in seconds
---@field name string the state's name
---@field normalizedTime number the playing time as a fraction of the length
---@field speed number the playing speed
AnimatorStateInfo = {}

--- whether the state has a name
---@param stateName string
---@return boolean
function AnimatorStateInfo:IsName(stateName) end

---@class Application
---@field dataPath string the game's data folder
---@field isBatchMode boolean whether the run is unattended: headless, without --window and without --watch
---@field isEditor boolean whether the host runs as the editor
---@field isPlaying boolean whether the game is playing
---@field persistentDataPath string the writable data folder
---@field platform integer the platform the host runs as
---@field streamingAssetsPath string the in-package assets folder
Application = {}

--- asks the application to quit after the current frame
function Application.Quit() end

---@class AssetBundle : Object
AssetBundle = {}

--- the names of every asset in the bundle
---@return string[]
function AssetBundle:GetAllAssetNames() end

---@class AsyncResItem
---@field DownloadedBytes integer bytes downloaded so far (0: the asset comes from local bundles)
---@field IsDone boolean whether the load finished (with or without an asset)
---@field RelPath string the asset path, lowercased
---@field Result Object the loaded asset; nil until done or when nothing loaded
---@field Success boolean whether the load succeeded
---@field TotalBytes integer bytes to download (0: the asset comes from local bundles)
AsyncResItem = {}

---@class AudioClip : Object
---@field channels integer the number of channels
---@field frequency integer samples per second
---@field length number the length in seconds
---@field samples integer the number of samples
AudioClip = {}

---@class AudioSource : MonoBehaviour
---@field clip AudioClip the clip it plays
---@field isPlaying boolean whether the clip is playing (not paused or stopped)
---@field loop boolean whether the clip starts over at its end
---@field mute boolean whether it is silenced (it keeps playing)
---@field pitch number the playing speed (1: as recorded)
---@field playOnAwake boolean whether the clip starts when the source is enabled
---@field time number seconds into the clip
---@field volume number the loudness, 0..1
AudioSource = {}

--- holds the clip where it is
function AudioSource:Pause() end

--- plays the clip from its beginning
function AudioSource:Play() end

--- stops and goes back to the beginning
function AudioSource:Stop() end

--- goes on from where it was paused
function AudioSource:UnPause() end

---@class Behaviour : Component
---@field enabled boolean whether the component runs
---@field isActiveAndEnabled boolean whether it runs and its scene node is active
Behaviour = {}

---@class Bounds
---@field center Vector3 the middle of the box
---@field extents Vector3 half the size
---@field size Vector3 the size
---@field min Vector3 the lowest corner
---@field max Vector3 the highest corner
---@field Contains fun(self: Bounds, point: Vector3): boolean whether a point is inside
---@field Intersects fun(self: Bounds, other: Bounds): boolean whether two boxes overlap
---@field IntersectRay fun(self: Bounds, ray: Ray): boolean, number whether and where a ray enters
---@field Encapsulate fun(self: Bounds, pointOrBounds: Vector3|Bounds) grows to hold a point or box
---@overload fun(center: Vector3, size: Vector3): Bounds
Bounds = {}

--- whether a point is inside (also b:Contains)
---@param bounds Bounds
---@param point Vector3
---@return boolean
function Bounds.Contains(bounds, point) end

--- the box grown to hold another (also b:Encapsulate)
---@param bounds Bounds
---@param other Bounds
---@return Bounds
---@overload fun(bounds: Bounds, point: Vector3): Bounds
function Bounds.Encapsulate(bounds, other) end

--- whether a ray enters it, and how far along (also b:IntersectRay)
---@param bounds Bounds
---@param ray Ray
---@return boolean
---@return number
function Bounds.IntersectRay(bounds, ray) end

--- whether two boxes overlap (also a:Intersects)
---@param a Bounds
---@param b Bounds
---@return boolean
function Bounds.Intersects(a, b) end

---@class BoxCollider : Collider
---@field size Vector3 the box size
BoxCollider = {}

---@class BoxCollider2D : Collider2D
---@field size Vector2 the box size
BoxCollider2D = {}

---@class Camera : MonoBehaviour
---@field aspect number width over height
---@field clearFlags integer what the camera clears (CameraClearFlags)
---@field depth number the drawing order among cameras
---@field farClipPlane number the far clipping plane
---@field fieldOfView number the vertical field of view in degrees
---@field nearClipPlane number the near clipping plane
---@field orthographic boolean whether the projection is orthographic
---@field orthographicSize number half the view's height (orthographic)
---@field pixelHeight integer the height in pixels
---@field pixelWidth integer the width in pixels
---@field allCameras Camera[] every enabled camera
---@field main Camera the first enabled camera tagged "MainCamera"
Camera = {}

--- the viewport in screen fractions
---@return number
---@return number
---@return number
---@return number
function Camera:GetViewport() end

--- a ray through a screen point
---@param position Vector3
---@return Ray
function Camera:ScreenPointToRay(position) end

--- a screen point in the viewport
---@param position Vector3
---@return Vector3
function Camera:ScreenToViewportPoint(position) end

--- a screen point (z: distance in front) in the world
---@param position Vector3
---@return Vector3
function Camera:ScreenToWorldPoint(position) end

--- sets what the camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)
---@param flags integer
function Camera:SetClearFlags(flags) end

--- sets the viewport in screen fractions
---@param x number
---@param y number
---@param width number
---@param height number
function Camera:SetViewport(x, y, width, height) end

--- a ray through a viewport point
---@param position Vector3
---@return Ray
function Camera:ViewportPointToRay(position) end

--- a viewport point on the screen
---@param position Vector3
---@return Vector3
function Camera:ViewportToScreenPoint(position) end

--- a viewport point in the world
---@param position Vector3
---@return Vector3
function Camera:ViewportToWorldPoint(position) end

--- a world point on the screen (z: distance in front)
---@param position Vector3
---@return Vector3
function Camera:WorldToScreenPoint(position) end

--- a world point in the viewport
---@param position Vector3
---@return Vector3
function Camera:WorldToViewportPoint(position) end

---@class CameraControl : MonoBehaviour
---@field _localPosition Vector3 the rig's local position captured at creation
---@field _localRotation Quaternion the rig's local rotation captured at creation
---@field fieldOfView number held for the scripts; the component does not use it
---@field flipAxis Vector3 the sign factors of the slide; only y is used
---@field mainCamera Camera a camera held for the scripts; the component does not use it
---@field orthographicSize number held for the scripts; the component does not use it
---@field panSpeed number world units of slide per unit of vertical pointer axis
---@field rotationSpeed number degrees of turn per unit of horizontal pointer axis
---@field stopDragging boolean pointer handling runs only while this is true
---@field stopTranslate boolean in slide mode, true blocks the slide
---@field stopZoom boolean held for the scripts; the component does not use it
---@field transPosition Vector3 the position written by the last slide step
---@field translateMax Vector3 the upper corner of the box the rig's position is held in while sliding
---@field translateMin Vector3 the lower corner of the box the rig's position is held in while sliding
---@field translateRotate boolean true: the pointer turns the rig; false: it slides it
---@field zoom number held for the scripts; the component does not use it
---@field zoomMax number held for the scripts; the component does not use it
---@field zoomMin number held for the scripts; the component does not use it
---@field zoomSpeed number held for the scripts; the component does not use it
CameraControl = {}

--- keeps the rig's local position and rotation as _localPosition and _localRotation unless already set
function CameraControl:Awake() end

--- tweens the rig 300 units up over duration seconds (the editing view)
---@param duration number
function CameraControl:Editor(duration) end

--- tweens the rig 300 units down over duration seconds, from wherever it is
---@param duration number
function CameraControl:ResetEditor(duration) end

--- while the primary pointer is held off the UI (and stopDragging is true): turns the rig about the world up axis (translateRotate) or slides it along its up axis within translateMin..translateMax
function CameraControl:Update() end

---@class CapsuleCollider : Collider
---@field direction integer the axis (0 X, 1 Y, 2 Z)
---@field height number the height
---@field radius number the radius
CapsuleCollider = {}

---@class CircleCollider2D : Collider2D
---@field radius number the radius
CircleCollider2D = {}

---@class Collider : Behaviour
---@field attachedRigidbody Rigidbody the rigid body it belongs to
---@field bounds Bounds the box around it in the world
---@field center Vector3 the centre in local space
---@field isTrigger boolean whether the collider is a trigger
Collider = {}

--- whether the ray hits this collider within maxDistance, and where (an empty hit on a miss)
---@param ray Ray
---@param maxDistance number
---@return boolean
---@return RaycastHit
function Collider:Raycast(ray, maxDistance) end

---@class Collider2D : Behaviour
---@field attachedRigidbody Rigidbody2D the rigid body it belongs to
---@field isTrigger boolean whether the collider is a trigger
---@field offset Vector2 the offset in local space
Collider2D = {}

--- whether a world point lies inside the collider
---@param point Vector2
---@return boolean
function Collider2D:OverlapPoint(point) end

---@class Component : Object
---@field gameObject GameObject the scene node
---@field tag string the scene node's tag
---@field transform Transform the transform
Component = {}

--- whether the component's scene node has exactly that tag
---@param tag string
---@return boolean
function Component:CompareTag(tag) end

--- the first component of a type on the component's node; nil when there is none
---@param type? any
---@return Component
function Component:GetComponent(type) end

--- the first component of a type on the node or below it, depth first (inactive nodes only with includeInactive); nil when there is none
---@param type? any
---@param includeInactive? boolean|nil
---@return Component
function Component:GetComponentInChildren(type, includeInactive) end

--- the first component of a type on the node or a node above it; nil when there is none
---@param type? any
---@return Component
function Component:GetComponentInParent(type) end

--- every component of a type on the component's node
---@param type? any
---@return Component[]
function Component:GetComponents(type) end

--- every component of a type on the node and below it, depth first (inactive nodes only with includeInactive)
---@param type? any
---@param includeInactive? boolean|nil
---@return Component[]
function Component:GetComponentsInChildren(type, includeInactive) end

---@class CoreExtend
CoreExtend = {}

--- true for nil and for an engine object that was destroyed while Lua still holds it; false for anything else
---@param obj? any
---@return boolean
function CoreExtend.IsNull(obj) end

---@class Coroutine : YieldInstruction
Coroutine = {}

--- whether the routine finished
---@return boolean
function Coroutine:IsDone() end

---@class Debug
Debug = {}

--- logs a line at information level: a string as it is (NUL bytes too), anything else through tostring (nil without an argument)
---@param message? any
function Debug.Log(message) end

--- the same at error level
---@param message? any
function Debug.LogError(message) end

--- the same at warning level
---@param message? any
function Debug.LogWarning(message) end

---@class EdgeCollider2D : Collider2D
---@field edgeCount integer the number of segments
---@field pointCount integer the number of points
---@field points Vector2[] the points
EdgeCollider2D = {}

--- sets the points (fewer than two make no segment)
---@param points Vector2[]
---@return boolean
function EdgeCollider2D:SetPoints(points) end

---@class EditorMapControl : MonoBehaviour
EditorMapControl = {}

--- deactivates its light's scene node (nothing without a light)
function EditorMapControl:CloseLight() end

--- activates its light's scene node (nothing without a light)
function EditorMapControl:OpenLight() end

---@class FaceBookController : MonoBehaviour
---@field FBLoginFail fun() function() called once, with no argument, after a login fails or is cancelled, then cleared
---@field FBLoginSuc fun(userId: string) function(userId) called once with the user id after a login succeeds, then cleared
---@field Instance FaceBookController the login controller that woke first (it keeps itself across scenes); nil before one exists
FaceBookController = {}

--- asks the login library for a login with the public_profile and email permissions; FBLoginSuc or FBLoginFail follows
function FaceBookController:Login() end

---@class Font : Object
Font = {}

---@class GF.CoUtil : MonoBehaviour
---@field coCount integer the routines running, counted once per frame in the editor only (0 elsewhere)
---@field instance GF.CoUtil the frame-routine manager, created with its persistent "CoUtil" scene node on first use
GF.CoUtil = {}

--- calls action once after that many seconds of scaled game time; raises an error without an action
---@param seconds number
---@param action? fun()
function GF.CoUtil.DelayCall(seconds, action) end

--- whether the routine is still recorded (running or suspended); false for nil
---@param handle? Coroutine
---@return boolean
function GF.CoUtil.HasCoroutine(handle) end

--- lets a suspended routine go on; nothing for an unknown handle
---@param handle? Coroutine
function GF.CoUtil.ResumeCoroutine(handle) end

--- starts a routine (a Lua function, a coroutine or a table with MoveNext, Current and Reset) and runs its first step now; it ends when owner (default: the manager's node) is destroyed; nil when it ended in its first step; onError is kept and never called
---@param routine? any
---@param owner? Object
---@param onError? fun()
---@return Coroutine
function GF.CoUtil.StartCoroutine(routine, owner, onError) end

--- stops every routine at its next step, delayed calls included
function GF.CoUtil.StopAllCoroutines() end

--- stops a routine at its next step; nothing for nil or an unknown handle
---@param routine? Coroutine
function GF.CoUtil.StopCoroutine(routine) end

--- holds a routine before its next step until ResumeCoroutine; nothing for an unknown handle
---@param handle? Coroutine
function GF.CoUtil.SuspendCoroutine(handle) end

---@class GF.CollisionUtils : MonoBehaviour
GF.CollisionUtils = {}

--- sets the function called with the other collider when a trigger contact starts (replacing an earlier one; nil clears it)
---@param luaFunc? fun(other: Collider)
function GF.CollisionUtils:SetTriggerEnterCall(luaFunc) end

--- sets the function called with the other collider when a trigger contact ends (replacing an earlier one; nil clears it)
---@param luaFunc? fun(other: Collider)
function GF.CollisionUtils:SetTriggerExitCall(luaFunc) end

---@class GF.IYieldObject : YieldInstruction
GF.IYieldObject = {}

--- whether the wait is over: a routine that yields it waits until this answers true
---@return boolean
function GF.IYieldObject:IsDone() end

---@class GF.Input.GestureListener : MonoBehaviour
---@field enableLog boolean whether touches are logged
---@field Inst GF.Input.GestureListener the gesture listener: the one in the scene, or a new "GestureListener" node kept across scenes with its recognizer and defaults
GF.Input.GestureListener = {}

--- destroys the listener's scene node with its recognizer at once; nothing when there is none
function GF.Input.GestureListener.Destroy() end

--- the scene node the recognizer picks under a screen point in pixels; nil when there is none
---@param point Vector2
---@param isTwoFinger? boolean
---@return GameObject
function GF.Input.GestureListener.GetSceneNodeAt(point, isTwoFinger) end

--- applies the recognizer defaults: taps first, minimum pinch 0, twist and two-finger swipe off
function GF.Input.GestureListener.Init() end

--- adds a picking camera (isGUI: a UI camera)
---@param camera? Camera
---@param isGUI? boolean
function GF.Input.GestureListener:AddTouchCamera(camera, isGUI) end

--- logs the format text with {0}, {1}, ... filled from the arguments when enableLog is on; nothing otherwise; raises an error for a bad format
---@param format string
---@param ... any
function GF.Input.GestureListener:DebugTouch(format, ...) end

--- the recognizer component beside the listener
---@return GF.Input.GestureRecognizer
function GF.Input.GestureListener:GetGesture() end

--- connects the listener's events to the recognizer (the listener does when it starts)
function GF.Input.GestureListener:InitDelegate() end

--- "+" adds fn, "-" removes its last occurrence; the event is never raised (kept for scripts that add to it)
---@param op string
---@param fn? fun(gesture: Gesture)
function GF.Input.GestureListener:OnAllEvent(op, fn) end

--- "+" adds fn, called when a two-finger touch is cancelled; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnCancel2FingersEvent(op, fn) end

--- "+" adds fn, called when a touch is cancelled; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnCancelEvent(op, fn) end

--- "+" adds fn, called for a double tap, at its position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnDoubleTapEvent(op, fn) end

--- "+" adds fn, called when a one-finger drag ends, with the position and the last movement in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number, dx: number, dy: number)
function GF.Input.GestureListener:OnDragEndEvent(op, fn) end

--- "+" adds fn, called on each frame of a one-finger drag, at the touch position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnDragEvent(op, fn) end

--- "+" adds fn, called when a one-finger drag starts, at the touch position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnDragStartEvent(op, fn) end

--- "+" adds fn, called once per frame by the listener, with the frame time in scaled seconds; "-" removes its last occurrence
---@param op string
---@param fn? fun(dt: number)
function GF.Input.GestureListener:OnLateUpdate(op, fn) end

--- "+" adds fn, called when a long tap ends; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnLongTapEndEvent(op, fn) end

--- "+" adds fn, called on each frame a long tap is held, with its position and the frame time; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number, dt: number)
function GF.Input.GestureListener:OnLongTapEvent(op, fn) end

--- "+" adds fn, called when a finger has rested for the long-tap time, at its position; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnLongTapStartEvent(op, fn) end

--- "+" adds fn, called when a touch is over a UI element (UI mode); "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnOverUIElementEvent(op, fn) end

--- "+" adds fn, called when a pinch ends; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnPinchEndEvent(op, fn) end

--- "+" adds fn, called on each frame of a pinch, with the change of the finger distance and the frame time; "-" removes its last occurrence
---@param op string
---@param fn? fun(deltaPinch: number, dt: number)
function GF.Input.GestureListener:OnPinchEvent(op, fn) end

--- "+" adds fn, called on each frame the fingers of a pinch come closer; "-" removes its last occurrence
---@param op string
---@param fn? fun(deltaPinch: number, dt: number)
function GF.Input.GestureListener:OnPinchInEvent(op, fn) end

--- "+" adds fn, called on each frame the fingers of a pinch move apart; "-" removes its last occurrence
---@param op string
---@param fn? fun(deltaPinch: number, dt: number)
function GF.Input.GestureListener:OnPinchOutEvent(op, fn) end

--- "+" adds fn, called for a tap, at its position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnSimpleTapEvent(op, fn) end

--- "+" adds fn, called when a two-finger swipe ends; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnSwipe2FingersEndEvent(op, fn) end

--- "+" adds fn, called on each frame of a two-finger swipe; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnSwipe2FingersEvent(op, fn) end

--- "+" adds fn, called when a two-finger swipe starts; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnSwipe2FingersStartEvent(op, fn) end

--- "+" adds fn, called when a swipe ends, at the touch position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnSwipeEndEvent(op, fn) end

--- "+" adds fn, called on each frame of a swipe, at the touch position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnSwipeEvent(op, fn) end

--- "+" adds fn, called when a swipe starts, at the touch position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnSwipeStartEvent(op, fn) end

--- "+" adds fn, called on each frame a finger is down, at its position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnTouchDownEvent(op, fn) end

--- "+" adds fn, called when a two-finger drag ends; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnTouchEnd2FingersEvent(op, fn) end

--- "+" adds fn, called when a second finger touches the screen; "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnTouchStart2FingersEvent(op, fn) end

--- "+" adds fn, called when a finger touches the screen, at its position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnTouchStartEvent(op, fn) end

--- "+" adds fn, called when a finger leaves the screen, at its position in pixels; "-" removes its last occurrence
---@param op string
---@param fn? fun(x: number, y: number)
function GF.Input.GestureListener:OnTouchUpEvent(op, fn) end

--- "+" adds fn, called when a touch over a UI element ends (UI mode); "-" removes its last occurrence
---@param op string
---@param fn? fun()
function GF.Input.GestureListener:OnUIElementTouchUpEvent(op, fn) end

--- whether a 3D physics ray cast hits (unlimited and the default layers when omitted), and the nearest hit; false and nil for none
---@param ray Ray
---@param maxDistance? number|nil
---@param layerMask? integer|nil
---@return boolean
---@return RaycastHit|nil
function GF.Input.GestureListener:Raycast(ray, maxDistance, layerMask) end

--- removes a picking camera; nothing when it is not one
---@param camera? Camera
function GF.Input.GestureListener:RemoveTouchCamera(camera) end

--- sets the layer mask of 2D picking; -1 turns 2D picking off
---@param mask integer
function GF.Input.GestureListener:Set2DPickAbleLayers(mask) end

--- turns two-finger gestures on or off
---@param enabled? boolean
function GF.Input.GestureListener:Set2FingersGestureSwitch(enabled) end

--- turns two-finger swipes on or off
---@param enabled? boolean
function GF.Input.GestureListener:Set2FingersSwipeSwitch(enabled) end

--- sets the layer mask of 3D picking (-1: every layer)
---@param mask integer
function GF.Input.GestureListener:Set3DPickAbleLayers(mask) end

--- turns picking of the node under each touch on or off
---@param enabled? boolean
function GF.Input.GestureListener:SetAutoSelect(enabled) end

--- sets the most time between the taps of a double tap
---@param seconds number
function GF.Input.GestureListener:SetDoubleTapTime(seconds) end

--- sets how long a finger rests before a long tap starts
---@param seconds number
function GF.Input.GestureListener:SetLongTapTime(seconds) end

--- turns pinching on or off
---@param enabled? boolean
function GF.Input.GestureListener:SetPinchSwitch(enabled) end

--- turns gesture recognition on or off
---@param enabled? boolean
function GF.Input.GestureListener:SetThisEnable(enabled) end

--- turns twisting on or off
---@param enabled? boolean
function GF.Input.GestureListener:SetTwistSwitch(enabled) end

--- turns the recognizer's UI mode on or off: touches over UI elements come as UI-element events
---@param enabled? boolean
function GF.Input.GestureListener:SetUIMode(enabled) end

---@class GF.Input.GestureRecognizer : MonoBehaviour
GF.Input.GestureRecognizer = {}

---@class GF.LineRendererUtil : MonoBehaviour
---@field centerPos Vector3 the control point
---@field delay number seconds between texture steps
---@field density number texture repeats per unit of line length
---@field endPos Vector3 the end point
---@field moveSpeed number the texture offset added each step
---@field multi Vector3 the per-axis lift of the curve's control point
---@field nodeCount integer the number of segments (the line has one point more)
---@field openMarchingAnts boolean whether the marching-ants texture moves
---@field startPos Vector3 the start point
GF.LineRendererUtil = {}

--- the point a fraction t of the way from a to b
---@param a Vector3
---@param b Vector3
---@param t number
---@return Vector3
---@overload fun(self: GF.LineRendererUtil, a: Vector3, b: Vector3, c: Vector3, t: number): Vector3
---@overload fun(self: GF.LineRendererUtil, a: Vector3, b: Vector3, c: Vector3, d: Vector3, t: number): Vector3
function GF.LineRendererUtil:Bezier(a, b, t) end

--- the sum of the distances between the line's consecutive points
---@return number
function GF.LineRendererUtil:CalculateTotalLen() end

--- stops following, disables itself and the line, and zeroes its points
function GF.LineRendererUtil:Clear() end

--- the line renderer on its node, which it drives
---@return LineRenderer
function GF.LineRendererUtil:GetLineRenderer() end

--- sets the transform the line's start follows every frame (nil: none)
---@param trans? Transform
function GF.LineRendererUtil:SetFollowTarget(trans) end

--- sets every point of the line to the transform's position, once, and startPos to it
---@param trans? Transform
function GF.LineRendererUtil:SetStartTarget(trans) end

---@class GF.LuaModule : MonoBehaviour
---@field Inst GF.LuaModule the Lua host component
GF.LuaModule = {}

--- a wrapper of what the module's New(target) answers (the module at luaPath is required first); raises the module's errors
---@param luaPath string
---@param target? any
---@return LuaPeerTable
function GF.LuaModule:CreatePeerTable(luaPath, target) end

--- calls the scripts' global "GlobalFinishHotUpdate" when it is defined
function GF.LuaModule:FinishHotUpdate() end

--- calls the scripts' global "OpenDebugLua" when it is defined
function GF.LuaModule:GameDebug() end

--- a wrapper of what the extension class target's Extend answers for a UI component
---@param target? any
---@param component? any
---@param url string
---@return LuaPeerTable
function GF.LuaModule:GetPeerTable(target, component, url) end

--- requires a script module and answers what it returns; raises its error
---@param moduleName string
---@return any
function GF.LuaModule:Import(moduleName) end

--- calls the scripts' global "GlobalLoadingPercent" with the three values when it is defined
---@param percent number
---@param finishedSize integer
---@param totalSize integer
function GF.LuaModule:SetLoadingPercent(percent, finishedSize, totalSize) end

--- the Lua heap in use, in kilobytes
---@return number
function GF.LuaModule:TotalMemory() end

---@class GF.Main : MonoBehaviour
---@field IsGameUpdate boolean in the editor: the writable hot-update copy is consulted (false: in-package files only)
---@field IsUsedBundle boolean in the editor: assets, scripts and UI packages come from bundles (false: project files)
---@field Inst GF.Main the main object of the first scene (it lives until the process ends)
GF.Main = {}

--- calls the scripts' global hook GlobalFinishHotUpdate, as a finished update does
function GF.Main:FinishHotUpdate() end

--- restarts Lua on the current files over the next frames: the old environment is disposed, then a new one runs Bootstrap again; host objects and windows stay
function GF.Main:ReEnterLua() end

--- calls the scripts' global hook GlobalLoadingPercent with the three values (percent is a fraction, 0 to 1, as the update passes it)
---@param percent number
---@param finishedSize integer
---@param totalSize integer
function GF.Main:SetLoadingPercent(percent, finishedSize, totalSize) end

---@class GF.ObjectDicItem : MonoBehaviour
---@field CanBeFound boolean whether the findable-object registry holds this object
---@field id integer the id the component received when it was last enabled
---@field Count integer the number of components the registry holds
---@field inst_id integer the next id the registry hands out (from 1, only growing)
GF.ObjectDicItem = {}

--- the registered objects within range of pos (x and y only; zero: the center's), other than the caller's; with is_forward only those ahead of center; at most count (0: all), nearest first only with sort and more than count; empty when the caller is disabled
---@param range number
---@param count integer
---@param center? Transform
---@param is_forward? boolean
---@param pos? Vector3|nil
---@param sort? boolean
---@param except_tag? string|nil
---@param include_tag? string|nil
---@return Transform[]
function GF.ObjectDicItem:Find(range, count, center, is_forward, pos, sort, except_tag, include_tag) end

---@class GF.Resource.Bundle.BundleConfig
---@field BaseDir string "Assets/BundleResources", the root folder of bundled assets
---@field DefaultBundle string "default", the bundle of paths no rule names
---@field DirMark string "@1", the mark of one bundle per folder
---@field FileMark string "@2", the mark of one bundle per file
GF.Resource.Bundle.BundleConfig = {}

--- the asset's name inside its bundle: the path lowercased
---@param path string
---@return string
function GF.Resource.Bundle.BundleConfig.GetAssetName(path) end

--- the bundle name the configuration gives an asset path (nameStrip applies the folder's name-strip pattern; cacheName remembers the answer); raises an error for an invalid pattern
---@param path string
---@param nameStrip? boolean
---@param cacheName? boolean
---@return string
function GF.Resource.Bundle.BundleConfig.GetBundleName(path, nameStrip, cacheName) end

--- forgets the configuration and the remembered names; the next lookup reads it again
function GF.Resource.Bundle.BundleConfig.Reset() end

---@class GF.Resource.Bundle.BundleMgr
---@field BundleRefInfos GF.Resource.Bundle.BundleRefInfo[] every bundle with a reference record, in name order
GF.Resource.Bundle.BundleMgr = {}

--- every bundle the bundle depends on, directly or not, in manifest order; empty without a manifest
---@param bundleName string
---@return string[]
function GF.Resource.Bundle.BundleMgr.GetDependencies(bundleName) end

--- whether the bundle of that name (not an asset path) is loaded
---@param bundleName string
---@return boolean
function GF.Resource.Bundle.BundleMgr.IsLoaded(bundleName) end

--- gives one reference back on the bundle; the last unloads it and releases its dependencies once; an error line, and no change, for a bundle without references
---@param bundleName string
function GF.Resource.Bundle.BundleMgr.Release(bundleName) end

--- gives one reference back on each dependency that holds one, unloading those that reach 0
---@param bundleName string
function GF.Resource.Bundle.BundleMgr.ReleaseDependencies(bundleName) end

--- takes one reference on the bundle (its dependencies untouched; nothing is opened)
---@param bundleName string
function GF.Resource.Bundle.BundleMgr.Retain(bundleName) end

--- unloads the bundle with its objects at once, whatever its references, and drops its record and cached assets; dependencies stay
---@param bundleName string
function GF.Resource.Bundle.BundleMgr.UnloadBundle(bundleName) end

---@class GF.Resource.Bundle.BundleRefInfo
---@field RefCount integer the references held on the bundle (at 0 it is unloaded)
---@field RelPath string the bundle name
---@field UsedAt integer when the bundle was last retained, in whole seconds since 1970 (GF.Utils.Common.GetTimestamp)
GF.Resource.Bundle.BundleRefInfo = {}

---@class GF.Resource.ResourceManager
GF.Resource.ResourceManager = {}

--- copies one file of the in-package copy to the same path of the writable copy; nothing when it is missing or the path has ".." or is absolute
---@param relPath string
function GF.Resource.ResourceManager.CopyFiles(relPath) end

--- forgets every bundle record, the asset queue and cache and the bundle configuration, then unloads every open bundle with its objects
function GF.Resource.ResourceManager.DisposeAll() end

--- the text of the stage file, writable copy first; raises an error when neither copy has one
---@return string
function GF.Resource.ResourceManager.GetLocalStage() end

--- the text of version.txt, writable copy first; raises an error when neither copy has one
---@return string
function GF.Resource.ResourceManager.GetLocalVersion() end

--- the text of the in-package stage file; raises an error when it is missing
---@return string
function GF.Resource.ResourceManager.GetPackageStage() end

--- the text of the in-package version.txt; raises an error when it is missing
---@return string
function GF.Resource.ResourceManager.GetPackageVersion() end

--- loads an asset as LoadAsset does and answers a clone of it; nil when nothing loaded
---@param path string
---@return Object|nil
function GF.Resource.ResourceManager.Instantiate(path) end

--- queues a load; on arrival calls back with a clone (nil when nothing loaded) and obj
---@param path string
---@param callback? fun(clone: Object, obj: string)
---@param obj? string|nil
function GF.Resource.ResourceManager.InstantiateAsync(path, callback, obj) end

--- queues a load; on arrival calls back with a clone (nil when nothing loaded) and id
---@param path string
---@param callback? fun(clone: Object, id: string)
---@param id? string|nil
function GF.Resource.ResourceManager.InstantiateObjAsync(path, callback, id) end

--- whether current is a higher Main.Sub.Fix than other, part by part (a missing part counts as 0); raises an error for a part that is not a number
---@param current string
---@param other string
---@return boolean
function GF.Resource.ResourceManager.IsBiggerThan(current, other) end

--- opens the bundle of an asset path with its dependencies and answers it, taking no reference (isDeep is not used); nil, with an error line, when it cannot open
---@param relPath string
---@param isDeep? boolean|nil
---@return AssetBundle|nil
function GF.Resource.ResourceManager.Load(relPath, isDeep) end

--- a gzip file (writable copy first) unpacked as text; "" when it is missing or empty; raises an error for data that is not gzip
---@param relPath string
---@return string
function GF.Resource.ResourceManager.LoadAndUnzipFile(relPath) end

--- a gzip file of the in-package copy unpacked as text; "" when it is missing; raises an error for data that is not gzip
---@param relPath string
---@return string
function GF.Resource.ResourceManager.LoadAndUnzipInAppFile(relPath) end

--- an asset by path (from the cache, else its bundle), taking one reference per call; nil, with an error line, when it does not load
---@param relPath string
---@return Object|nil
function GF.Resource.ResourceManager.LoadAsset(relPath) end

--- queues a load (one asset at a time, over frames) and calls back with the asset or nil; a cached asset calls back at once; requests for a queued path share its handle
---@param relPath string
---@param callback? fun(obj: Object)
---@return AsyncResItem
function GF.Resource.ResourceManager.LoadAssetAsync(relPath, callback) end

--- opens the bundle of an asset path over frames, then calls back with it, or with nil and an error line when it cannot open
---@param relPath string
---@param callback? fun(bundle: AssetBundle)
function GF.Resource.ResourceManager.LoadAsync(relPath, callback) end

--- the bytes of a text asset (LoadAsset, its reference kept); nil for another kind of asset or none
---@param relPath string
---@return string|nil
function GF.Resource.ResourceManager.LoadBytes(relPath) end

--- the bytes of a loose file of the writable copy only; nil when it is not there or the path has ".." or is absolute
---@param relPath string
---@return string|nil
function GF.Resource.ResourceManager.LoadDocFileBytes(relPath) end

--- the bytes of a loose file, writable copy first, then the in-package copy; nil, with a logged line, when in neither or when the path has ".." or is absolute
---@param relPath string
---@return string|nil
function GF.Resource.ResourceManager.LoadFileBytes(relPath) end

--- the bytes of a loose file of the in-package copy only; nil, with a logged line, when it is not there or the path has ".." or is absolute
---@param relPath string
---@return string|nil
function GF.Resource.ResourceManager.LoadInAppFileBytes(relPath) end

--- the bytes of a file below the shared scripts (extension is not used); nil, with an error line, when it is missing or the path leaves the root
---@param filePath string
---@param extension? string|nil
---@return string|nil
function GF.Resource.ResourceManager.LoadSharedBytes(filePath, extension) end

--- the text of a file below the shared scripts; nil, with an error line, when it is missing or the path leaves the root
---@param filePath string
---@return string|nil
function GF.Resource.ResourceManager.LoadSharedText(filePath) end

--- a sprite of an atlas (cached under its own name); nil when the atlas or the sprite is missing
---@param atlasName string
---@param spriteName string
---@return Object|nil
function GF.Resource.ResourceManager.LoadSprite(atlasName, spriteName) end

--- queues the atlas load and calls back with the sprite or nil; a cached sprite calls back at once
---@param atlasName string
---@param spriteName string
---@param callback? fun(sprite: Object)
function GF.Resource.ResourceManager.LoadSpriteAsync(atlasName, spriteName, callback) end

--- the text of a text asset (LoadAsset, its reference kept); nil for another kind of asset or none
---@param relPath string
---@return string|nil
function GF.Resource.ResourceManager.LoadText(relPath) end

--- a UI sound as LoadAsset loads it, its folder's name-strip pattern applied; nil when it does not load
---@param relPath string
---@return Object|nil
function GF.Resource.ResourceManager.LoadUISound(relPath) end

--- opens the platform bundle and its dependency manifest (the start-up does)
function GF.Resource.ResourceManager.PreloadManifest() end

--- gives one reference back on the asset and its bundle; false when the asset is not cached
---@param relPath string
---@return boolean
function GF.Resource.ResourceManager.Release(relPath) end

--- unloads the asset path's bundle at once, whatever its references; dependencies stay
---@param relPath string
function GF.Resource.ResourceManager.UnloadBundle(relPath) end

--- creates or replaces a file of the writable copy with the bytes, making its folder; writes nothing (with a logged line) for a path with ".." or an absolute one
---@param relPath string
---@param content string
function GF.Resource.ResourceManager.WriteDocFile(relPath, content) end

---@class GF.Resource.Scenes.SceneLoader : MonoBehaviour
GF.Resource.Scenes.SceneLoader = {}

---@class GF.Resource.Scenes.SceneManager : MonoBehaviour
---@field CurOpration SceneLoadOperation the running load of the wanted scene; nil before it starts and once it is done
---@field CurSceneName string the scene last asked for by Load, a path below "Scenes/"
---@field IsDone boolean whether the wanted scene finished loading (false from Load on)
---@field Progress number the wanted scene's loading progress from 0 to 1, copied every frame
---@field Inst GF.Resource.Scenes.SceneManager the scene manager, created on first use on a node kept across scenes
GF.Resource.Scenes.SceneManager = {}

--- switches to a scene (a path below "Scenes/") over frames, through the loading scene; answers nil at once: follow Progress and IsDone (a scene that does not open logs an error and IsDone stays false)
---@param path string
---@return SceneLoadOperation
function GF.Resource.Scenes.SceneManager:Load(path) end

---@class GF.Resource.UI.PaneBase
---@field Layer integer the window's layer for the layer-wide closes (0 until set)
---@field PkgName string the UI package of the window
---@field UIName string the window's name in its package
---@field curTable LuaPeerTable the window's Lua instance; nil once disposed
---@field superTable LuaPeerTable the instance's _super (the Lua class it extends), or nil
---@field onClose string "OnClose", the window function called when closed
---@field onInit string "OnInit", the window function called on every show, before OnShow
---@field onRelease string "OnRelease", the window function called at disposal
---@field onShow string "OnShow", the window function called when shown, with the arguments of Show
---@field uiCodePath string the module path pattern of windows, {0} the package and {1} the window ("Game/UI/{0}/{1}")
---@overload fun(pkgName: string, uiName: string, ...: any): GF.Resource.UI.PaneBase
GF.Resource.UI.PaneBase = {}

--- adds a toolkit object to the window's content
---@param child? paneui.UIObject
function GF.Resource.UI.PaneBase:AddChild(child) end

--- calls a function of the window, the base class's first when the instance overrides it, then the instance's, with the arguments as given; nothing when neither has it
---@param name string
---@param ... any
function GF.Resource.UI.PaneBase:CallFunc(name, ...) end

--- CallFunc with the instance table in front of the arguments
---@param name string
---@param ... any
function GF.Resource.UI.PaneBase:CallUIFunc(name, ...) end

--- calls the instance's "OnRelease", disposes the content (its "Dtor" runs) and lets the instance go
function GF.Resource.UI.PaneBase:Dispose() end

--- the window's toolkit content; nil before its first OnInit
---@return paneui.UIComponent
function GF.Resource.UI.PaneBase:GetContentPane() end

--- sizes the window's content to the screen (nothing before it exists)
function GF.Resource.UI.PaneBase:MakeFullScreen() end

--- hides the content and calls the instance's "OnClose"
function GF.Resource.UI.PaneBase:OnHide() end

--- makes the content on first use, binds its "_" children into the instance, shows it and calls the instance's "OnInit"
function GF.Resource.UI.PaneBase:OnInit() end

--- shows the content and calls the instance's "OnShow" with the kept arguments
function GF.Resource.UI.PaneBase:OnShow() end

--- keeps the arguments that the next OnShow receives after the instance
---@param ... any
function GF.Resource.UI.PaneBase:SetArgs(...) end

--- sets the drawing order of the window's content (nothing before it exists)
---@param order integer
function GF.Resource.UI.PaneBase:SetSortingOrder(order) end

--- sets the window's layer
---@param layer integer
function GF.Resource.UI.PaneBase:SetUILayer(layer) end

---@class GF.Resource.UI.PaneManager
GF.Resource.UI.PaneManager = {}

--- creates an item of a package (retaining the package once) and adds it to the window's content; nil, with an error line, when the item does not exist; raises an error without a window
---@param parent? GF.Resource.UI.PaneBase
---@param pkgName string
---@param itemName string
---@return paneui.UIObject
function GF.Resource.UI.PaneManager.AddChild(parent, pkgName, itemName) end

--- loads a UI package (once) and takes one reference on it
---@param pkgName string
function GF.Resource.UI.PaneManager.AddPackage(pkgName) end

--- calls a function of the Lua instance of the window with that key, with the instance first; nothing for an unknown key
---@param window string
---@param name string
---@param ... any
function GF.Resource.UI.PaneManager.CallFunc(window, name, ...) end

--- whether the key of the window shown last contains key ("Bag" matches Bag_Main and Shop_BagView)
---@param key string
---@return boolean
function GF.Resource.UI.PaneManager.CheckTopUI(key) end

--- hides the window of a key (pkgName_uiName), runs its OnClose and starts its expiry; nothing for an unknown key
---@param key string
---@overload fun(pkgName: string, uiName: string)
function GF.Resource.UI.PaneManager.Close(key) end

--- Close of every window on any other layer (closed ones too)
---@param layer integer
function GF.Resource.UI.PaneManager.CloseAllExcept(layer) end

--- Close of every window on that layer (closed ones too)
---@param layer integer
function GF.Resource.UI.PaneManager.CloseByLayer(layer) end

--- Close of the window shown last; nothing without windows
function GF.Resource.UI.PaneManager.CloseTop() end

--- creates an object of an item of a loaded package (loading and retaining nothing); nil when there is none
---@param pkgName string
---@param itemName string
---@return paneui.UIObject
function GF.Resource.UI.PaneManager.CreatePackageItem(pkgName, itemName) end

--- disposes the window of a key: runs its OnRelease, frees it and releases its package; raises an error for an unknown key
---@param key string
---@overload fun(pkgName: string, uiName: string)
function GF.Resource.UI.PaneManager.Dispose(key) end

--- disposes every window and unloads every UI package from the toolkit
function GF.Resource.UI.PaneManager.DisposeAll() end

--- disposes the windows closed at least the expiry time ago
function GF.Resource.UI.PaneManager.ExpireUI() end

--- the window of a package and name, shown or closed; nil when there is none
---@param pkgName string
---@param uiName string
---@return GF.Resource.UI.PaneBase
function GF.Resource.UI.PaneManager.FindUI(pkgName, uiName) end

--- the item of a loaded package at a ui:// address; nil when there is none
---@param url string
---@return paneui.PackageItem
function GF.Resource.UI.PaneManager.GetItemByURL(url) end

--- the ui:// address of a package item, loading the package when needed; "" when there is no such item
---@param pkgName string
---@param itemName string
---@return string
function GF.Resource.UI.PaneManager.GetItemURL(pkgName, itemName) end

--- starts the window manager: the asset sweep then also disposes expired windows (the start-up does)
function GF.Resource.UI.PaneManager.Init() end

--- plays a UI sound through the scripts' SoundManager (its PlayOneShotSound), the toolkit's hook for every click sound
---@param clip? AudioClip
---@param volumeScale number
function GF.Resource.UI.PaneManager.PlaySound(clip, volumeScale) end

--- stops the expiry of windows, then DisposeAll
function GF.Resource.UI.PaneManager.Release() end

--- gives one reference back on a UI package; the last removes it
---@param pkgName string
function GF.Resource.UI.PaneManager.ReleasePackage(pkgName) end

--- sets the module path pattern of windows (PaneBase.uiCodePath); an empty one is set too, with an error line
---@param path string
function GF.Resource.UI.PaneManager.SetUICodePath(path) end

--- how long a closed window stays before the next asset sweep disposes it (default 60)
---@param seconds integer
function GF.Resource.UI.PaneManager.SetUIExpireTime(seconds) end

--- shows a window on top with the arguments, creating it (and loading its package) on first use; runs its OnInit and OnShow; raises the error of a missing module or class
---@param pkgName string
---@param uiName string
---@param ... any
---@return GF.Resource.UI.PaneBase
function GF.Resource.UI.PaneManager.Show(pkgName, uiName, ...) end

---@class GF.Resource.UI.PanePackage
GF.Resource.UI.PanePackage = {}

--- AddPackage and Retain of every package a toolkit package depends on
---@param package? paneui.UIPackage
function GF.Resource.UI.PanePackage.AddDeps(package) end

--- loads a UI package and its dependencies (from bundles or project files) unless it is already recorded; counts no reference; a package that fails to load is recorded without one
---@param pkgName string
function GF.Resource.UI.PanePackage.AddPackage(pkgName) end

--- removes every package from the toolkit and forgets the references (bundles stay loaded, marks stay)
function GF.Resource.UI.PanePackage.Clear() end

--- the toolkit package of a recorded package; nil when it is not recorded or failed to load
---@param pkgName string
---@return paneui.UIPackage
function GF.Resource.UI.PanePackage.GetPackage(pkgName) end

--- marks a package so that its resource bundle is not loaded
---@param pkgName string
function GF.Resource.UI.PanePackage.IgnoreResBundle(pkgName) end

--- whether AddPackage recorded the name (a failed load included)
---@param pkgName string
---@return boolean
function GF.Resource.UI.PanePackage.IsExistPackage(pkgName) end

--- whether IgnoreResBundle marked the package; false when unmarked
---@param pkgName string
---@return boolean
function GF.Resource.UI.PanePackage.IsIgnoreResBundle(pkgName) end

--- the references a package holds; 0 for one never retained
---@param pkgName string
---@return integer
function GF.Resource.UI.PanePackage.RefCount(pkgName) end

--- gives one reference back; at 0 the dependencies are released and the package removed; nothing for a name without a count
---@param pkgName string
function GF.Resource.UI.PanePackage.Release(pkgName) end

--- removes a recorded package from the toolkit and unloads its bundles at once
---@param pkgName string
function GF.Resource.UI.PanePackage.RemovePackage(pkgName) end

--- takes one reference on a package (the count starts at 1)
---@param pkgName string
function GF.Resource.UI.PanePackage.Retain(pkgName) end

--- removes the mark of IgnoreResBundle
---@param pkgName string
function GF.Resource.UI.PanePackage.UnIgnoreResBundle(pkgName) end

---@class GF.SocketDriver : MonoBehaviour
---@field Inst GF.SocketDriver the one socket driver
---@field ON_ACCEPT fun(listenId: integer, newId: integer) function(listenId, newId) called for each accepted connection (no read is started for it)
---@field ON_CONNECT fun(id: integer, succeeded: boolean) function(id, succeeded) called when a connect finishes
---@field ON_READ fun(id: integer, bytes: string|nil) function(id, bytes) called with a chunk; bytes is nil when the connection ended or failed
GF.SocketDriver = {}

--- closes the socket and forgets the id: no callback comes for it any more; nothing for an unknown id
---@param id integer
function GF.SocketDriver.close(id) end

--- closes the socket but keeps the id: pending reads and connects still end through the callbacks (nil, false); nothing for an unknown id
---@param id integer
function GF.SocketDriver.closefd(id) end

--- starts a connect and answers its id at once; ON_CONNECT(id, ok) follows (false when refused or, with timeout > 0, after that many seconds); 0 and no callback when the host does not resolve or the port is invalid
---@param host string
---@param port integer
---@param timeout number
---@return integer
function GF.SocketDriver.connect(host, port, timeout) end

--- listens on host's address only ("" or "0.0.0.0": every interface) and accepts through ON_ACCEPT; the id, or 0 when the host does not resolve or the port is invalid or taken
---@param host string
---@param port integer
---@return integer
function GF.SocketDriver.listen(host, port) end

--- bytes queued that the kernel has not taken yet; 0 for an unknown id
---@param id integer
---@return integer
function GF.SocketDriver.queued(id) end

--- starts one read: ON_READ(id, bytes) follows with at most one chunk, or nil at the end, on failure, after closefd or after timeout > 0 seconds; false for an unknown id
---@param id integer
---@param timeout number
---@return boolean
function GF.SocketDriver.recv(id, timeout) end

--- queues bytes; false and the reason for an unknown id, a closed socket or a full send queue
---@param id integer
---@param bytes string
---@return boolean
---@return string|nil
function GF.SocketDriver.send(id, bytes) end

--- the send queue's limit in bytes; 0 for an unknown id or a closed socket
---@param id integer
---@return integer
function GF.SocketDriver.sendlimit(id) end

--- sets the most bytes the connection's send queue holds (default 8 MiB); false for an unknown id, a listening or closed socket, or a limit below 1
---@param id integer
---@param bytes integer
---@return boolean
function GF.SocketDriver.setsendlimit(id, bytes) end

--- runs the completions queued since the last frame through the callbacks, then the time-outs (the engine does, every frame)
function GF.SocketDriver:Update() end

---@class GF.Utils.Common
GF.Utils.Common = {}

--- the text before the first "." ("1" of "1.2.3"); the whole text without one
---@param version string
---@return string
function GF.Utils.Common.GetBaseVersion(version) end

--- the relative address from a folder to a full path, with "\" separators and spaces as %20 ("b%20c\d.txt"); raises an error for a relative path
---@param baseDirPath string
---@param subFullPath string
---@return string
function GF.Utils.Common.GetRelativePath(baseDirPath, subFullPath) end

--- whole seconds since 1970-01-01 UTC by the engine's clock, rounded to the nearest
---@return integer
function GF.Utils.Common.GetTimestamp() end

---@class GF.Utils.DeviceUtils
GF.Utils.DeviceUtils = {}

--- the device's two-letter country code (the device profile's "country")
---@return string
function GF.Utils.DeviceUtils.GetCountry() end

--- the device model on the iPhone player; "" elsewhere
---@return string
function GF.Utils.DeviceUtils.GetDevice() end

--- asks the platform for the advertising identifier; the callback receives it when the platform answers (never when it does not; nothing without a callback)
---@param callback? fun(adId: string)
function GF.Utils.DeviceUtils.GetDeviceAdId(callback) end

--- the same identifier as GetUdid
---@return string
function GF.Utils.DeviceUtils.GetDeviceId() end

--- the system memory in megabytes, as decimal text
---@return string
function GF.Utils.DeviceUtils.GetDeviceMemory() end

--- "IOS" on the iPhone player, "Android" on Android, else the platform's name ("LinuxEditor", "WindowsPlayer", ...)
---@return string
function GF.Utils.DeviceUtils.GetDeviceOS() end

--- the graphics device's name (from the device profile)
---@return string
function GF.Utils.DeviceUtils.GetGraphicsDeviceName() end

--- the code of the system language ("zh", "fra", "de", "cht", ...; "en" for an unknown one)
---@return string
function GF.Utils.DeviceUtils.GetLocalCode() end

--- a local address of an Ethernet or wireless interface that is up (0: IPv4, 1: IPv6; other values give ""); "" outside the editor, nil for IPv6 where the system has none
---@param addressFamily integer
---@return string|nil
function GF.Utils.DeviceUtils.GetLocalIP(addressFamily) end

--- the system language's name ("ChineseSimplified", "English", ...; --language sets it)
---@return string
function GF.Utils.DeviceUtils.GetLocalLanguage() end

--- "zh" for Chinese and ChineseSimplified, "cht" for ChineseTraditional, "en" for every other language
---@return string
function GF.Utils.DeviceUtils.GetLocalSimplificationCode() end

--- "WINDOWS" on the Windows player, "SCENIXEDITOR" in the Windows editor, "IPHONE", "ANDROID"; "" elsewhere
---@return string
function GF.Utils.DeviceUtils.GetPlatformStr() end

--- the number of processors
---@return integer
function GF.Utils.DeviceUtils.GetProcessorCount() end

--- the processor frequency in MHz; 0 when unknown
---@return integer
function GF.Utils.DeviceUtils.GetSystemInfoProcessorFrequency() end

--- the engine's unique device identifier (SystemInfo.deviceUniqueIdentifier)
---@return string
function GF.Utils.DeviceUtils.GetUdid() end

--- true on the Android player
---@return boolean
function GF.Utils.DeviceUtils.IsAndroid() end

--- true in the Windows and macOS editors only (false in the Linux editor; see IsEditorMode)
---@return boolean
function GF.Utils.DeviceUtils.IsEditor() end

--- the engine's in-editor flag: true in every editor identity, with or without bundles
---@return boolean
function GF.Utils.DeviceUtils.IsEditorMode() end

--- true in the macOS editor and player (false on an iPhone, as the engine answers)
---@return boolean
function GF.Utils.DeviceUtils.IsIos() end

--- true in the Windows editor and player
---@return boolean
function GF.Utils.DeviceUtils.IsWin() end

---@class GF.Utils.FPS : MonoBehaviour
---@field avg number the smoothed frame rate
---@field maximum integer the highest accepted interval rate, rounded
---@field minimum integer the lowest accepted interval rate, rounded
---@field Inst GF.Utils.FPS the frame-rate meter, created on first use
GF.Utils.FPS = {}

--- sets the average back to 50, the lowest to 60 and the highest to 0; the half second being counted goes on
function GF.Utils.FPS:Clear() end

---@class GF.Utils.FileUtils
GF.Utils.FileUtils = {}

--- the same as DeleteDir: deletes the folder with everything in it
---@param path string
function GF.Utils.FileUtils.ClearDir(path) end

--- deletes everything inside a folder, logging each deletion, and keeps the folder; nothing when it does not exist
---@param path string
function GF.Utils.FileUtils.ClearFiles(path) end

--- a signed 32-bit FNV-1a hash of bytes with a final mix, the same on every run
---@param data string
---@return integer
function GF.Utils.FileUtils.ComputeHash(data) end

--- writes to..name as the protective name prefix followed by from..name's bytes (name: the bare bundle name); nothing when the source is missing
---@param from string
---@param to string
---@param name string
function GF.Utils.FileUtils.CopyAndEncryptBundle(from, to, name) end

--- mirrors a folder: copies every file whose extension or name is not in ignores, then deletes the other files under to
---@param from string
---@param to string
---@param ignores? string[]|nil
---@param addMD5? boolean
function GF.Utils.FileUtils.CopyDir(from, to, ignores, addMD5) end

--- copies from..name to to..name (both folders end with "/"); nothing when the source is missing
---@param from string
---@param to string
---@param name string
function GF.Utils.FileUtils.CopyFile(from, to, name) end

--- copies each relative file of the list from source to target, making folders and replacing files; missing sources are skipped
---@param source string
---@param target string
---@param files string[]
function GF.Utils.FileUtils.CopyFiles(source, target, files) end

--- deletes a folder with everything in it; nothing when it does not exist
---@param path string
function GF.Utils.FileUtils.DeleteDir(path) end

--- deletes a file; nothing when it does not exist
---@param path string
function GF.Utils.FileUtils.DeleteFile(path) end

--- copies a folder recursively, skipping files whose path contains an entry of ignores; addMD5 appends "." and the MD5 to each name; raises an error when from does not exist
---@param from string
---@param to string
---@param ignores? string[]|nil
---@param addMD5? boolean
function GF.Utils.FileUtils.DirectoryCopy(from, to, ignores, addMD5) end

--- deletes the folder with its contents when it exists, then creates it empty
---@param path string
function GF.Utils.FileUtils.EmptyDir(path) end

--- creates the folder that holds path, with missing parents (not path itself)
---@param path string
function GF.Utils.FileUtils.EnsureHaveDir(path) end

--- the length of the name prefix to skip when opening a bundle (folder and extension ignored); 0 when bundle protection is off
---@param name string
---@return integer
function GF.Utils.FileUtils.FileOffset(name) end

--- a file's text (gzip unpacked first with compress); "" when the file does not exist; raises an error for compressed data that is not gzip
---@param path string
---@param compress? boolean
---@return string
function GF.Utils.FileUtils.GetFileText(path, compress) end

--- whether PackZip leaves the file out: dot paths, .idea, .meta, .vscode, .rb, .iml and hidden files
---@param path string
---@return boolean
function GF.Utils.FileUtils.IsIgnoreFile(path) end

--- md5(path), remembered so that MD5ToPath maps it back
---@param path string
---@return string
function GF.Utils.FileUtils.MD5Path(path) end

--- the text an earlier MD5Path hashed to md5; md5 itself when none did
---@param md5 string
---@return string
function GF.Utils.FileUtils.MD5ToPath(md5) end

--- replaces target with a ZIP of every file under source that IsIgnoreFile keeps, named relative to source
---@param source string
---@param target string
function GF.Utils.FileUtils.PackZip(source, target) end

--- gzip data unpacked; "" for ""; raises an error for data that is not gzip
---@param bytes string
---@return string
function GF.Utils.FileUtils.Unzip(bytes) end

--- gzip data unpacked as bytes; raises an error for data that is not gzip
---@param bytes string
---@return string
function GF.Utils.FileUtils.UnzipBytes(bytes) end

--- creates or replaces a file with the bytes (gzip of them with compress), making its folder
---@param path string
---@param bytes string
---@param compress? boolean
function GF.Utils.FileUtils.WriteFile(path, bytes, compress) end

--- creates or replaces a file with the text, no byte-order mark (gzip of it with compress), making its folder
---@param path string
---@param content string
---@param compress? boolean
function GF.Utils.FileUtils.WriteTextFile(path, content, compress) end

--- the gzip of a string (level 6); "" for ""
---@param data string
---@return string
function GF.Utils.FileUtils.Zip(data) end

--- creates or replaces zipFile with every file under targetDir except release.zip and develop.zip, named relative to it
---@param targetDir string
---@param zipFile string
function GF.Utils.FileUtils.ZipFolder(targetDir, zipFile) end

--- a file's size in bytes; raises an error for a missing file
---@param file string
---@return integer
function GF.Utils.FileUtils.fileSize(file) end

--- the MD5 of a string as 32 lower-case hex digits
---@param text string
---@return string
function GF.Utils.FileUtils.md5(text) end

--- the MD5 of bytes as 32 lower-case hex digits
---@param data string
---@return string
function GF.Utils.FileUtils.md5ForBytes(data) end

--- the MD5 of a file's content as hex digits; raises "md5file() fail, error:..." when it cannot be read
---@param file string
---@return string
function GF.Utils.FileUtils.md5file(file) end

---@class GF.Utils.GraphicUtils
GF.Utils.GraphicUtils = {}

--- whether the device supports GPU instancing (device profile)
---@return boolean
function GF.Utils.GraphicUtils.IsSupportGPUInstancing() end

--- whether the device samples the engine's texture format of that number (device profile)
---@param format integer
---@return boolean
function GF.Utils.GraphicUtils.IsSupportTextrueFormat(format) end

--- whether the ASTC formats 4x4 to 10x10 (texture formats 48 to 52) are all supported
---@return boolean
function GF.Utils.GraphicUtils.IsSupportTextrueFormatASTC() end

---@class GF.Utils.MathUtils
GF.Utils.MathUtils = {}

--- the point at t of the quadratic Bezier curve
---@param t number
---@param start Vector3
---@param middle Vector3
---@param arg4 Vector3
---@return Vector3
function GF.Utils.MathUtils.GetBezierPoint(t, start, middle, arg4) end

--- whether the segment crosses one of the rectangle's diagonals on the ground plane
---@param lineStartX number
---@param lineStartZ number
---@param lineEndX number
---@param lineEndZ number
---@param rectLeftX number
---@param rectRightX number
---@param rectUpZ number
---@param rectDownZ number
---@return boolean
function GF.Utils.MathUtils.IsIntersectLineRect(lineStartX, lineStartZ, lineEndX, lineEndZ, rectLeftX, rectRightX, rectUpZ, rectDownZ) end

--- whether segment ab properly crosses segment cd (false for parallel or touching ones)
---@param a Vector3
---@param b Vector3
---@param c Vector3
---@param d Vector3
---@return boolean
function GF.Utils.MathUtils.IsIntersectV3(a, b, c, d) end

--- whether point (px0, py0) lies on the segment from (px1, py1) to (px2, py2)
---@param px0 number
---@param py0 number
---@param px1 number
---@param py1 number
---@param px2 number
---@param py2 number
---@return boolean
function GF.Utils.MathUtils.IsPointOnSegment(px0, py0, px1, py1, px2, py2) end

--- whether a point lies in the polygon of the first pointLength points or on its edge (even-odd rule); false for pointLength <= 0
---@param point Vector2
---@param polygonPoints Vector2[]
---@param pointLength integer
---@param isPolygonPointsAxisAlignment? boolean
---@return boolean
function GF.Utils.MathUtils.PointInPolygonV2(point, polygonPoints, pointLength, isPolygonPointsAxisAlignment) end

--- the same test on x and z (y ignored)
---@param point Vector3
---@param polygonPoints Vector3[]
---@param pointLength integer
---@param isPolygonPointsAxisAlignment? boolean
---@return boolean
function GF.Utils.MathUtils.PointInPolygonV3(point, polygonPoints, pointLength, isPolygonPointsAxisAlignment) end

--- whether segment ab properly crosses segment cd in one plane, and where (zero when not)
---@param a Vector3
---@param b Vector3
---@param c Vector3
---@param d Vector3
---@return boolean
---@return Vector3
function GF.Utils.MathUtils.TryGetIntersectPointV3(a, b, c, d) end

---@class GF.Utils.NetworkManager
---@field PostTimeout integer seconds each request started afterwards may take (4 at first)
---@field Inst GF.Utils.NetworkManager the one network manager
GF.Utils.NetworkManager = {}

--- starts an HTTP GET and answers at once; when it ends the callback receives nil and the body on success, or the error text (a status line, a connection failure, a time-out) and the body, possibly empty, on failure
---@param url string
---@param callback? fun(err: string|nil, body: string)
function GF.Utils.NetworkManager:Get(url, callback) end

---@class GF.Utils.ScenixUtils
---@field CustomDataPath string the folder of the "CustomData" store (<persistent data>/CustomData)
GF.Utils.ScenixUtils = {}

--- destroys the components of a type (a bound class or its name) on go and adds a fresh one; nil for a missing go or a type that cannot be added
---@param go? GameObject
---@param type? any
---@return Component
---@overload fun(transform: Transform, type?: any): Component
function GF.Utils.ScenixUtils.Add(go, type) end

--- appends a line break and text to the file path (a plain file name) of the "CustomData" store, creating it; nothing for nil
---@param path string
---@param text? string|nil
function GF.Utils.ScenixUtils.AppendAllText(path, text) end

--- the scene node at a slash-separated path below go; nil when go or the node is missing
---@param go? GameObject
---@param path string
---@return GameObject
---@overload fun(transform: Transform, path: string): GameObject
function GF.Utils.ScenixUtils.Child(go, path) end

--- deletes every key of the stored preferences
function GF.Utils.ScenixUtils.CleanPlayerData() end

--- destroys the scene node of every child, last first; nothing for nil
---@param transform? Transform
function GF.Utils.ScenixUtils.ClearChild(transform) end

--- the first component of a type on the node at a slash-separated path below go (the scene node itself without a type); nil when go or the node is missing
---@param go? GameObject
---@param path string
---@param type? any
---@return Component
---@overload fun(component: Component, path: string, type?: any): Component
function GF.Utils.ScenixUtils.Get(go, path, type) end

--- the bytes of the file key of the "CustomData" store, or defaultValue; raises an error without either, or for a key that is not a plain file name
---@param key string
---@param defaultValue? string|nil
---@return string
function GF.Utils.ScenixUtils.GetCustomData(key, defaultValue) end

--- the bit mask of the named layers (names that are no layer add nothing)
---@param layerNames string[]
---@return integer
function GF.Utils.ScenixUtils.GetLayerBynNames(layerNames) end

--- the stored text preference of key, or defaultValue when it is not set
---@param key string
---@param defaultValue string
---@return string
function GF.Utils.ScenixUtils.GetPlayerData(key, defaultValue) end

--- true for nil and for a destroyed engine object; false for anything else
---@param value? any
---@return boolean
function GF.Utils.ScenixUtils.IsNull(value) end

--- true for a scene node (GameObject), a destroyed one too; false for a component
---@param value? any
---@return boolean
function GF.Utils.ScenixUtils.IsSceneNode(value) end

--- hands the host's freed memory back to the system and logs the time taken (the Lua heap is not collected: use collectgarbage)
function GF.Utils.ScenixUtils.MonoGc() end

--- sets the local scale to one, the local position to zero and the world rotation to none
---@param transform Transform
function GF.Utils.ScenixUtils.NormalizeTransform(transform) end

--- the scene node at a path below go's parent (a sibling or below one); nil when go, its parent or the node is missing
---@param go? GameObject
---@param path string
---@return GameObject
---@overload fun(transform: Transform, path: string): GameObject
function GF.Utils.ScenixUtils.Peer(go, path) end

--- the first 3D physics hit of a ray, of unlimited length, on the default layers (an empty hit when there is none)
---@param ray Ray
---@return RaycastHit
function GF.Utils.ScenixUtils.PhysicsRaycast(ray) end

--- asks the application to quit after the current frame
function GF.Utils.ScenixUtils.QuitGame() end

--- the first 3D physics hit of a ray from a point in a direction, of unlimited length (an empty hit when there is none)
---@param worldPosition Vector3
---@param direction Vector3
---@return RaycastHit
function GF.Utils.ScenixUtils.RaycastLine(worldPosition, direction) end

--- asks the engine to unload the assets nothing references and logs the time the request took
function GF.Utils.ScenixUtils.ResourcesUnloadUnusedAssets() end

--- creates or replaces the file key of the "CustomData" store with the bytes; nil leaves the stored value as it is; raises an error for a key that is not a plain file name
---@param key string
---@param value? string|nil
function GF.Utils.ScenixUtils.SetCustomData(key, value) end

--- sets the layer of a scene node and of every node below it, inactive ones too; nothing for nil or a destroyed node
---@param go? GameObject
---@param layer integer
function GF.Utils.ScenixUtils.SetObjLayer(go, layer) end

--- sets the tag of a scene node and of every node below it; nothing for nil or a destroyed node
---@param go? GameObject
---@param tag string
function GF.Utils.ScenixUtils.SetObjTag(go, tag) end

--- stores a text preference (written to disk at quit or PlayerPrefs.Save)
---@param key string
---@param value string
function GF.Utils.ScenixUtils.SetPlayerData(key, value) end

--- the first component of a type on go, added when there is none; nil for a type that cannot be added
---@param go GameObject
---@param type? any
---@return Component
function GF.Utils.ScenixUtils.TryAddComponent(go, type) end

---@class GPUSkinningAnimEvent
---@field eventId integer the event's id
---@field frameIndex integer the frame the event fires at
GPUSkinningAnimEvent = {}

--- orders events by frame
---@param other GPUSkinningAnimEvent
---@return integer
function GPUSkinningAnimEvent:CompareTo(other) end

---@class GPUSkinningAnimation : Object
---@field bones GPUSkinningBone[] the bones
---@field clips GPUSkinningClip[] the clips
---@field guid string the animation's id
---@field lodDistances number[] distances of the levels of detail
---@field rootBoneIndex integer the root bone's index
---@field sphereRadius number the bounding sphere's radius
---@field textureHeight integer the texture height
---@field textureWidth integer the texture width
GPUSkinningAnimation = {}

---@class GPUSkinningBone
---@field childrenBonesIndices integer[] the child bones' indices
---@field guid string the bone's id
---@field isExposed boolean whether the bone is exposed
---@field name string the bone's name
---@field parentBoneIndex integer the parent bone's index
GPUSkinningBone = {}

---@class GPUSkinningClip
---@field events GPUSkinningAnimEvent[] the clip's events
---@field fps integer frames per second
---@field frameCount integer the number of frames
---@field individualDifferenceEnabled boolean whether instances vary
---@field length number the length in seconds
---@field name string the clip's name
---@field pixelSegmentation integer where the clip starts in the texture
---@field rootMotionEnabled boolean whether root motion moves the node
---@field wrapMode integer how the clip wraps
GPUSkinningClip = {}

---@class GPUSkinningPlayer
---@field anim GPUSkinningAnimation the baked animation
---@field frameIndex integer the current frame
---@field isPlaying boolean whether a clip plays
---@field isTinted boolean whether a tint is on
---@field onAnimEvent fun(eventId: integer) function(eventId) called for each event of the playing clip that the frames pass; nil for none
---@field playingClipName string the clip playing
---@field sortingOrder integer the drawing order
---@field time number the playing time
GPUSkinningPlayer = {}

--- plays a clip
---@param clip string
---@param restart? boolean|nil
function GPUSkinningPlayer:Play(clip, restart) end

--- removes the tint
function GPUSkinningPlayer:ResetColor() end

--- tints the model
---@param color Color
---@param strength number
function GPUSkinningPlayer:SetColor(color, strength) end

--- stops playing
function GPUSkinningPlayer:Stop() end

---@class GPUSkinningPlayerMono : MonoBehaviour
---@field Player GPUSkinningPlayer the player
---@field anim GPUSkinningAnimation the baked animation
---@field defaultPlayingClip string the clip played at start
GPUSkinningPlayerMono = {}

---@class GameObject : Object
---@field activeInHierarchy boolean whether the node and all above are active
---@field activeSelf boolean whether the node itself is active
---@field layer integer the layer
---@field tag string the tag
---@field transform Transform the transform
---@overload fun(name?: string|nil): GameObject
GameObject = {}

--- the same as GameObject(name)
---@param name? string|nil
---@return GameObject
function GameObject.Create(name) end

--- the same as Object.Destroy
---@param object? Object
---@param delay? number|nil
function GameObject.Destroy(object, delay) end

--- the first active scene node with that name, or at that slash-separated path; nil when there is none
---@param name string
---@return GameObject
function GameObject.Find(name) end

--- adds and answers a new component of a type (a bound class or its name); nil, with an error line, for an unknown name; raises an error for a type the host makes or a base type
---@param type? any
---@return Component
function GameObject:AddComponent(type) end

--- whether the node has exactly that tag
---@param tag string
---@return boolean
function GameObject:CompareTag(tag) end

--- the first component of a type (its subtypes too) on the node; nil when there is none
---@param type? any
---@return Component
function GameObject:GetComponent(type) end

--- the first component of a type on the node or below it, depth first (inactive nodes only with includeInactive); nil when there is none
---@param type? any
---@param includeInactive? boolean|nil
---@return Component
function GameObject:GetComponentInChildren(type, includeInactive) end

--- the first component of a type on the node or a node above it; nil when there is none
---@param type? any
---@return Component
function GameObject:GetComponentInParent(type) end

--- every component of a type on the node; empty when there is none
---@param type? any
---@return Component[]
function GameObject:GetComponents(type) end

--- every component of a type on the node and below it, depth first (inactive nodes only with includeInactive)
---@param type? any
---@param includeInactive? boolean|nil
---@return Component[]
function GameObject:GetComponentsInChildren(type, includeInactive) end

--- every component of a type on the node and below it (inactive ones with includeInactive), the first (taken to be the node's own) left out; raises an error when there is none at all
---@param type? any
---@param includeInactive? boolean|nil
---@return Component[]
function GameObject:GetComponentsInDirectChildren(type, includeInactive) end

--- the first animator in the child named "model" or below it; raises an error without such a child
---@return Animator
function GameObject:GetModelAnimator() end

--- the size delta of the node's RectTransform; raises an error without one
---@return Vector2
function GameObject:GetSizeDelta() end

--- destroys every component of the node but its transform
function GameObject:RemoveAllComponent() end

--- the first component of a type, added when there is none
---@param type? any
---@return Component
function GameObject:SafeAddComponent(type) end

--- copies source's component of a type onto this node (reusing one here) field by field and answers the copy; raises an error when source has none
---@param source GameObject
---@param type? any
---@return Component
function GameObject:SafeCopyComponent(source, type) end

--- sets the local scale to one
function GameObject:ScaleOne() end

--- activates or deactivates the node (its components below get enable or disable)
---@param active? boolean
function GameObject:SetActive(active) end

--- sets the parent (keeping the world position), then the local scale to one and the local position to zero
---@param parent? Transform
function GameObject:SetParentAndScale(parent) end

--- sets the local scale
---@param x number
---@param y number
---@param z number
function GameObject:SetScale(x, y, z) end

--- sets the size delta of the node's RectTransform; raises an error without one
---@param x number
---@param y number
function GameObject:SetSizeDelta(x, y) end

---@class Gesture
---@field actionTime number seconds since the gesture started
---@field deltaPinch number the change of the distance between two fingers since the last frame
---@field deltaPosition Vector3 the movement since the last frame, in pixels
---@field deltaTime number seconds since the last frame
---@field fingerIndex integer the index of the finger that made the gesture
---@field isGuiCamera boolean whether the picking camera is a UI camera
---@field isOverGui boolean whether the gesture is over the UI
---@field pickedCamera Camera the camera that picked it; nil when none did
---@field pickedObject GameObject the scene node under the gesture; nil when none was picked
---@field position Vector3 where the gesture is, in pixels
---@field startPosition Vector3 where the gesture started, in pixels
---@field swipeLength number the length of a swipe, in pixels
---@field touchCount integer the number of fingers on the screen
---@field twoFingerDistance number the distance between two fingers, in pixels
Gesture = {}

---@class HUDCombatText : MonoBehaviour
---@field fontSize number held for the scripts; the component does not use it
---@field richLabel RichLabel the rich label shown
---@field text string|nil the text shown
---@field textMesh TextMesh the text mesh shown
---@field textType integer which text component shows the text (0 the rich-text label, 1 the 3D text mesh)
HUDCombatText = {}

---@class HUDLifebar : MonoBehaviour
---@field colorValue StructData[] the bar colour
---@field hp SpriteRenderer the health bar
---@field posOffset Vector3 the world position SetParent gives the bar
---@field scaleDef Vector2 the full bar's scale; only x is used
---@field shield SpriteRenderer the shield bar
HUDLifebar = {}

--- scales the health bar to the fraction (clamped to 0..1) and colours it with the last colorValue entry whose Value it reaches
---@param healthPercent number
function HUDLifebar:OnHealthChanged(healthPercent) end

--- scales the shield bar to the fraction (clamped to 0..1)
---@param percent number
function HUDLifebar:OnShieldChanged(percent) end

--- sets the bar's parent, then its world position to posOffset
---@param parent? Transform
---@param worldPositionStays? boolean
function HUDLifebar:SetParent(parent, worldPositionStays) end

---@class HangPoint : MonoBehaviour
HangPoint = {}

---@class HangPointActor : HangPoint
---@field body_collider Collider the body's trigger collider
---@field collision_util GF.CollisionUtils the trigger callbacks
---@field gpuSkinMono GPUSkinningPlayerMono the GPU-skinning player
---@field hit_pos Transform where hits land
---@field hud_point Transform where the HUD hangs
---@field move_script MoveRoot the movement
---@field rigid Rigidbody the rigid body
---@field rigid_collider Collider the rigid body's collider
---@field shield_collider Collider the shield's collider
---@field shoot_pos Transform[] where shots leave
HangPointActor = {}

---@class HangPointBullet : HangPoint
---@field body_collider Collider the body's trigger collider
---@field collision_util GF.CollisionUtils the trigger callbacks
---@field move_script MoveRoot the movement
---@field rigid Rigidbody the rigid body
---@field rigid_collider Collider the rigid body's collider
HangPointBullet = {}

---@class HangPointMap : HangPoint
---@field monsterTransList Transform[] the monsters' transforms
---@field towerTrans Transform the tower's transform
HangPointMap = {}

---@class HotUpdate.GameVersion
HotUpdate.GameVersion = {}

--- posts the JSON (5 s time-out) and answers at once; the callback receives "" on success or the error text ("http error: 500" style), and the answer's body, possibly empty
---@param url string
---@param json string
---@param callback? fun(err: string, body: string)
function HotUpdate.GameVersion.CheckUpdate(url, json, callback) end

--- deletes the writable Bundles and PreHotUpdate folders, then sets both version files back to the package version
function HotUpdate.GameVersion.CleanHotUpdateRes() end

--- sets both version files of the writable copy back to the package version; downloaded files stay
function HotUpdate.GameVersion.CleanHotUpdateStatus() end

--- fetches the server's newest version (updateHost "": the base address); the callback receives "" and Main.Sub.Fix, or the reason and "" (signed games: verified, and refused when older than one seen before)
---@param updateHost string
---@param callback? fun(err: string, version: string)
function HotUpdate.GameVersion.FetchLatest(updateHost, callback) end

--- writes version.txt of the writable copy as Main.Sub.Fix; raises an error for a text that is not a version
---@param version string
function HotUpdate.GameVersion.SetLocalVersion(version) end

--- starts updating the writable copy to a version (updateHost "": the base address); the callback receives each progress text, ending with "更新完成" ("update failed: ..." when version.txt cannot be written); raises an error for a text that is not a version
---@param targetVersion string
---@param updateHost string
---@param callback? fun(text: string)
function HotUpdate.GameVersion.Update(targetVersion, updateHost, callback) end

--- the update server's base address: the last Update's updateHost when not empty, else the run's --update-server, else the build settings' ("" and an error line when none)
---@return string
function HotUpdate.GameVersion.VersionHost() end

--- the address of a version's main-number folder on the update server (base/2 for 2.5.1); raises an error for a text that is not a version
---@param remoteVersion string
---@return string
function HotUpdate.GameVersion.VersionHostUrl(remoteVersion) end

--- the address of a version's file version list; raises an error for a text that is not a version
---@param remoteVersion string
---@return string
function HotUpdate.GameVersion.VersionListUrl(remoteVersion) end

---@class HotUpdate.UpdateSettings
---@field RunOverride string the update server given by --update-server for this run; "" when none
HotUpdate.UpdateSettings = {}

---@class HotUpdate.Version
---@field Fix integer the fix number
---@field Main integer the main number
---@field String string the version text, trimmed
---@field Sub integer the sub number
---@field DynamicresVersionListFileName string "dynamicres_version_list" (no host operation reads it)
---@field PreDownloadDir string "PreDownload" (no host operation uses it)
---@field PreHotUpdateDir string "PreHotUpdate", the writable folder of files fetched ahead of an update
---@field TransferredVersionFileName string "transfered_version.txt", the file naming the package version the writable copy is based on
---@field VersionFileName string "version.txt", the version file's name
---@field VersionListFileName string "version_list", the file version list's name
---@overload fun(text: string): HotUpdate.Version
HotUpdate.Version = {}

--- the version in the in-package version.txt; raises an error when it does not read
---@return HotUpdate.Version
function HotUpdate.Version.GetInAppVersion() end

--- the version of the client's current files: version.txt of the writable copy, else of the in-package copy; raises an error when neither reads
---@return HotUpdate.Version
function HotUpdate.Version.GetLocalVersion() end

--- whether a is lower than b (main, then sub, then fix)
---@param a HotUpdate.Version
---@param b HotUpdate.Version
---@return boolean
function HotUpdate.Version.Less(a, b) end

--- whether a is lower than b or is the very same object as b (two equal versions parsed apart give false)
---@param a HotUpdate.Version
---@param b HotUpdate.Version
---@return boolean
function HotUpdate.Version.LessOrEqual(a, b) end

--- whether a hot update leads from local to remote: same main number and a higher sub, or the same sub and a higher fix; false for a nil remote
---@param localVersion? HotUpdate.Version
---@param remote? HotUpdate.Version
---@return boolean
function HotUpdate.Version.NeedUpdate(localVersion, remote) end

---@class HotUpdate.VersionUtil
---@field InAppVersion HotUpdate.Version the package version when the last update started (nil before)
---@field LocalVersion HotUpdate.Version the version of the client's files when the last update started (nil before)
---@field RemoteVersion HotUpdate.Version the target version of the last update started (nil before)
HotUpdate.VersionUtil = {}

---@class Input
---@field anyKey boolean whether any key is held
---@field anyKeyDown boolean whether any key went down this frame
---@field mousePosition Vector3 the mouse position in pixels
---@field mousePresent boolean whether a mouse is present
---@field mouseScrollDelta Vector3 the scroll wheel's movement
---@field touchCount integer the number of touches
---@field touchSupported boolean whether the device takes touches
Input = {}

--- the smoothed value of a named axis ("Horizontal", "Mouse X", ...); raises an error for an axis that is not set up
---@param name string
---@return number
function Input.GetAxis(name) end

--- the raw value of a named axis; raises an error for an axis that is not set up
---@param name string
---@return number
function Input.GetAxisRaw(name) end

--- whether a key ("space", "a", "left shift", ...) is held
---@param name string
---@return boolean
function Input.GetKey(name) end

--- whether a key went down this frame
---@param name string
---@return boolean
function Input.GetKeyDown(name) end

--- whether a key went up this frame
---@param name string
---@return boolean
function Input.GetKeyUp(name) end

--- whether a mouse button is held
---@param button integer
---@return boolean
function Input.GetMouseButton(button) end

--- whether a mouse button went down this frame
---@param button integer
---@return boolean
function Input.GetMouseButtonDown(button) end

--- whether a mouse button went up this frame
---@param button integer
---@return boolean
function Input.GetMouseButtonUp(button) end

--- the touch at an index from 0 this frame; raises an error outside 0..touchCount-1
---@param index integer
---@return Touch
function Input.GetTouch(index) end

---@class Light : Behaviour
---@field color Color the colour
---@field cullingMask integer the layers it lights
---@field intensity number the brightness
---@field range number the reach
---@field shadows integer the kind of shadows
---@field spotAngle number the spot cone's angle
---@field type integer the kind of light
Light = {}

---@class LineFenceRange : MonoBehaviour
---@field edgeCollider2D EdgeCollider2D the edge collider of the range
---@field lineRenderer LineRenderer the line renderer of the range
---@field points Vector2[] the fence's points, which its 2D edge collider takes
---@field spriteRenderer SpriteRenderer the sprite renderer of the range
LineFenceRange = {}

--- empties the points, the edge collider's and the line's
function LineFenceRange:ResetPoint() end

--- copies the points into the edge collider
function LineFenceRange:SetEdgeColliderPoints() end

--- activates or deactivates the range's scene node
---@param active? boolean
function LineFenceRange:SetObjActive(active) end

---@class LineRenderer : Renderer
---@field endColor Color the colour at the end
---@field endWidth number the width at the end
---@field loop boolean whether the line closes
---@field positionCount integer the number of points
---@field startColor Color the colour at the start
---@field startWidth number the width at the start
---@field useWorldSpace boolean whether points are in world space
LineRenderer = {}

--- the point at an index from 0; raises an error outside 0..positionCount-1
---@param index integer
---@return Vector3
function LineRenderer:GetPosition(index) end

--- every point
---@return Vector3[]
function LineRenderer:GetPositions() end

--- sets the point at an index from 0; raises an error outside 0..positionCount-1
---@param index integer
---@param position Vector3
function LineRenderer:SetPosition(index, position) end

--- sets every point
---@param positions Vector3[]
function LineRenderer:SetPositions(positions) end

---@class LookAtCamera : MonoBehaviour
---@field cam Camera the camera faced (the main camera, taken at start and enable)
---@field update boolean whether it keeps facing the camera every frame
LookAtCamera = {}

---@class LuaPeerTable
LuaPeerTable = {}

--- calls the function at a dotted path (a.b.f) with the arguments as given (no implicit self) and answers its results; nil when no table is wrapped or no function is there
---@param path string
---@param ... any
---@return ...
function LuaPeerTable:Call(path, ...) end

--- releases the wrapped table and forgets it; nothing the second time
function LuaPeerTable:Dispose() end

--- the table's element at index; nil when it is absent or no table is wrapped
---@param index integer
---@return any
---@overload fun(self: LuaPeerTable, key: string): any
function LuaPeerTable:Get(index) end

--- a new wrapper of the sub-table at key; nil when that field holds no table
---@param key string
---@return LuaPeerTable
function LuaPeerTable:GetAsPeerTable(key) end

--- the wrapped Lua table; nil when none is
---@return any
function LuaPeerTable:GetTable() end

--- whether no table is wrapped, or its Lua environment was disposed
---@return boolean
function LuaPeerTable:IsDisposed() end

--- sets the table's element at index; nothing when no table is wrapped
---@param index integer
---@param value? any
---@overload fun(self: LuaPeerTable, key: string, value?: any)
function LuaPeerTable:Set(index, value) end

--- wraps another table (nil: none); raises an error for a value that is no table
---@param table? any
function LuaPeerTable:SetTable(table) end

---@class MapLightControl : MonoBehaviour
MapLightControl = {}

--- disables every light the component collected
function MapLightControl:Close() end

--- enables every light the component collected
function MapLightControl:Open() end

---@class Material : Object
---@field color Color the main colour
---@field mainTextureOffset Vector2 the main texture's offset
---@field mainTextureScale Vector2 the main texture's scale
---@field shader string the shader
Material = {}

--- a colour property; clear (0, 0, 0, 0) when it was never set
---@param name string
---@return Color
function Material:GetColor(name) end

--- a number property; 0 when it was never set
---@param name string
---@return number
function Material:GetFloat(name) end

--- a texture's offset
---@param property? any
---@return Vector2
function Material:GetTextureOffset(property) end

--- a texture's scale
---@param property? any
---@return Vector2
function Material:GetTextureScale(property) end

--- sets a colour property
---@param name string
---@param color Color
function Material:SetColor(name, color) end

--- sets a number property
---@param name string
---@param value number
function Material:SetFloat(name, value) end

--- sets a texture's offset
---@param property? any
---@param offset Vector2
function Material:SetTextureOffset(property, offset) end

--- sets a texture's scale
---@param property? any
---@param scale Vector2
function Material:SetTextureScale(property, scale) end

---@class MemoryProfiler : MonoBehaviour
MemoryProfiler = {}

--- a byte count as text: "512 Bytes" below 1024, else two decimals and KB, MB, GB, TB, PB or EB ("1.50 KB")
---@param byteLength integer
---@return string
function MemoryProfiler.GetByteLengthString(byteLength) end

---@class MeshRenderer : Renderer
---@field mesh string the mesh
MeshRenderer = {}

---@class MonoBehaviour : Behaviour
MonoBehaviour = {}

---@class MoveRoot : MonoBehaviour
---@field dir Vector3 the unit direction of a straight move
---@field impactAttenuation number the factor applied to the knock-back velocity every frame
---@field impactVelocity number the knock-back velocity
---@field mass number a mass kept for the scripts; the movement does not use it
---@field moveType integer the current movement (0 none, 1 walk, 2 knock-back, 3 straight, 4 tower fall)
---@field preMoveType integer the movement PauseMove saved
---@field speed number the speed in world units per second when walking to the target or moving along dir
---@field target Vector3 the point walked to, pushed away from by a knock-back, or fallen to
MoveRoot = {}

--- the tower's eased fall to a point at spd units per second, gravity off until it ends; calls back once at the end
---@param tar Vector3
---@param spd number
---@param callback? fun()
function MoveRoot:FallTowerToTarget(tar, spd, callback) end

--- pushes the unit away from its target at impactForce, the speed multiplied by impactAttenuation every frame; below 1 it walks on to the target with its callback
---@param impactForce number
---@param impactAttenuation number
function MoveRoot:KnockBack(impactForce, impactAttenuation) end

--- walks to the current target at the current speed, calling back once on arrival
---@param callback? fun()
function MoveRoot:MoveToTarget(callback) end

--- pauses the movement, keeping its kind for ResumeMove
function MoveRoot:PauseMove() end

--- stops the movement and drops the arrival callback
function MoveRoot:Release() end

--- resumes the movement PauseMove kept
function MoveRoot:ResumeMove() end

--- walks to a point at speed units per second, turning towards it, and calls back once when within 0.5 of it
---@param tar Vector3
---@param speed number
---@param callback? fun()
function MoveRoot:SetAndMoveTo(tar, speed, callback) end

--- moves straight along the normalised direction at speed units per second, without end
---@param direction Vector3
---@param speed number
function MoveRoot:SetDirectionAndSpeed(direction, speed) end

--- sets the speed only
---@param value number
function MoveRoot:SetSpeed(value) end

--- sets the target only
---@param tar Vector3
function MoveRoot:SetTarget(tar) end

--- sets the target and the speed; the movement is unchanged
---@param tar Vector3
---@param speed number
function MoveRoot:SetTargetAndSpeed(tar, speed) end

--- stops the movement and sets the speed to 0; the arrival callback stays
function MoveRoot:Stop() end

---@class Object
---@field name string the object's name
Object = {}

--- the same as Object.Destroy
---@param object? Object
---@param delay? number|nil
function Object.Destroy(object, delay) end

--- moves a scene node (or a component's node) with its root into the scene kept across scene loads; nothing for nil
---@param object? Object
function Object.DontDestroyOnLoad(object) end

--- a number unique to the object for the run
---@return integer
function Object:GetInstanceID() end

---@class Overlay
Overlay = {}

--- whether the overlay drew a button
---@param caption string
---@return boolean
function Overlay.HasButton(caption) end

--- the rows the overlay drew last
---@return string[]
function Overlay.RowTexts() end

---@class PaneUtils
---@field CreatePeerTable fun(luaPath: string, target: GF.Resource.UI.PaneBase): LuaPeerTable function(luaPath, target) -> LuaPeerTable the hook windows and the UI sound manager are made through (the start-up sets LuaModule.CreatePeerTable)
---@field GetPeerTable fun(table: any, component: paneui.UIComponent, url: string): LuaPeerTable function(table, component, url) -> LuaPeerTable the hook SetExtension asks for a new component's peer (the start-up sets LuaModule.GetPeerTable)
---@field LoadAssetAtPath fun(path: string, type: string): Object function(path, type) -> Object the hook the toolkit's development loader reads assets by file path through; nil until set
---@field PlayClip fun(clip: AudioClip, volumeScale: number) function(clip, volumeScale) the hook the toolkit plays every one-shot sound through (the start-up sets PaneManager.PlaySound)
---@field registerFont paneui.DynamicFont the toolkit font RegisterFont fills: empty until a registration succeeds
PaneUtils = {}

--- registers the font asset Fonts/name with the toolkit, once per run: later calls, and a name that does not load as a font, change nothing
---@param name string
function PaneUtils.RegisterFont(name) end

--- from now on every object the toolkit makes for the item at url is a baseType whose peer comes from luaClass's Extend (its "Ctor" runs with the component)
---@param url string
---@param baseType string
---@param luaClass? any
function PaneUtils.SetExtension(url, baseType, luaClass) end

---@class ParticlePlay : MonoBehaviour
---@field particle ParticleSystem the particle system played
ParticlePlay = {}

---@class ParticleSystem : Component
---@field duration number the duration of one cycle
---@field isEmitting boolean whether it emits
---@field isPaused boolean whether it is paused
---@field isPlaying boolean whether it plays
---@field isStopped boolean whether it is stopped
---@field loop boolean whether it loops
---@field playOnAwake boolean whether it plays at start
---@field simulationSpeed number the simulation speed
---@field startLifetime number the lifetime of new particles
---@field time number the playing time
ParticleSystem = {}

--- removes every particle
---@param withChildren? boolean|nil
function ParticleSystem:Clear(withChildren) end

--- whether particles live or will be emitted
---@param withChildren? boolean|nil
---@return boolean
function ParticleSystem:IsAlive(withChildren) end

--- pauses
---@param withChildren? boolean|nil
function ParticleSystem:Pause(withChildren) end

--- starts emitting
---@param withChildren? boolean|nil
function ParticleSystem:Play(withChildren) end

--- advances the simulation
---@param t number
---@param withChildren? boolean|nil
---@param restart? boolean|nil
---@param fixedTimeStep? boolean|nil
function ParticleSystem:Simulate(t, withChildren, restart, fixedTimeStep) end

--- stops emitting
---@param withChildren? boolean|nil
---@param stopBehavior? integer|nil
function ParticleSystem:Stop(withChildren, stopBehavior) end

---@class Physics
---@field AllLayers integer the layer mask of every layer
---@field DefaultRaycastLayers integer the layer mask of ray casts by default
---@field IgnoreRaycastLayer integer the layer mask of the layer ray casts skip
---@field gravity Vector3 the 3D gravity
---@field queriesHitTriggers boolean whether 3D queries hit triggers by default
Physics = {}

--- whether the ray hits a 3D collider within maxDistance (unlimited) on layerMask (the default layers), and the nearest hit (an empty one on a miss); raises an error for a queryTriggerInteraction outside 0..2
---@param ray Ray
---@param maxDistance? number|nil
---@param layerMask? integer|nil
---@param queryTriggerInteraction? integer|nil
---@return boolean
---@return RaycastHit
---@overload fun(origin: Vector3, direction: Vector3, maxDistance?: number|nil, layerMask?: integer|nil, queryTriggerInteraction?: integer|nil): boolean, RaycastHit
function Physics.Raycast(ray, maxDistance, layerMask, queryTriggerInteraction) end

--- every 3D hit of the ray within maxDistance on layerMask, in the physics engine's order; empty on a miss
---@param ray Ray
---@param maxDistance? number|nil
---@param layerMask? integer|nil
---@param queryTriggerInteraction? integer|nil
---@return RaycastHit[]
function Physics.RaycastAll(ray, maxDistance, layerMask, queryTriggerInteraction) end

--- pushes transforms moved since the last physics step to the 3D world now, so that queries see them
function Physics.SyncTransforms() end

---@class Physics2D
---@field gravity Vector2 the 2D gravity
---@field queriesHitTriggers boolean whether 2D queries hit triggers
Physics2D = {}

--- the first 2D collider containing a point
---@param point Vector2
---@param layerMask? integer|nil
---@return Collider2D|nil
function Physics2D.OverlapPoint(point, layerMask) end

--- the nearest 2D hit (collider nil: none)
---@param origin Vector2
---@param direction Vector2
---@param distance? number|nil
---@param layerMask? integer|nil
---@return RaycastHit2D
function Physics2D.Raycast(origin, direction, distance, layerMask) end

--- every 2D hit, nearest first
---@param origin Vector2
---@param direction Vector2
---@param distance? number|nil
---@param layerMask? integer|nil
---@return RaycastHit2D[]
function Physics2D.RaycastAll(origin, direction, distance, layerMask) end

---@class PlaneMoveBehavior : MonoBehaviour
---@field maxHeight number the highest target height above the centre
---@field minHeight number the lowest target height above the centre
---@field ppDis number half the width of the target box on x and z
---@field speed number the forward speed in world units per second
---@field stopMove boolean whether the motion is paused
---@field targetPos Vector3 the point the object currently steers towards
---@field towerPos Vector3 the centre of the orbit
PlaneMoveBehavior = {}

--- resumes circling
function PlaneMoveBehavior:Continue() end

--- pauses circling (stopMove)
function PlaneMoveBehavior:Pause() end

--- circles the origin at speed 8 (the arguments are not used)
---@param speed number
---@param pos Vector3
---@param dis number
---@param max number
---@param min number
function PlaneMoveBehavior:StartArroundMove(speed, pos, dis, max, min) end

---@class PlayerPrefs
PlayerPrefs = {}

--- forgets every stored value
function PlayerPrefs.DeleteAll() end

--- forgets the value under key; nothing when there is none
---@param key string
function PlayerPrefs.DeleteKey(key) end

--- the number stored under key, or defaultValue (0) when none or a value of another type is
---@param key string
---@param defaultValue? number|nil
---@return number
function PlayerPrefs.GetFloat(key, defaultValue) end

--- the integer stored under key, or defaultValue (0) when none or a value of another type is
---@param key string
---@param defaultValue? integer|nil
---@return integer
function PlayerPrefs.GetInt(key, defaultValue) end

--- the text stored under key, or defaultValue ("") when none or a value of another type is
---@param key string
---@param defaultValue? string|nil
---@return string
function PlayerPrefs.GetString(key, defaultValue) end

--- whether a value of any type is stored under key
---@param key string
---@return boolean
function PlayerPrefs.HasKey(key) end

--- writes the values to prefs.json of the data directory now, atomically; false, with an error line, when it cannot be written (the values stay in memory)
---@return boolean
function PlayerPrefs.Save() end

--- stores a number under key, replacing any value (on disk at Save or quit)
---@param key string
---@param value number
function PlayerPrefs.SetFloat(key, value) end

--- stores an integer under key, replacing any value (on disk at Save or quit)
---@param key string
---@param value integer
function PlayerPrefs.SetInt(key, value) end

--- stores a text under key, replacing any value (on disk at Save or quit)
---@param key string
---@param value string
function PlayerPrefs.SetString(key, value) end

---@class Quaternion
---@field identity Quaternion no rotation
---@field x number the x part
---@field y number the y part
---@field z number the z part
---@field w number the w part
---@field eulerAngles Vector3 the rotation as Euler angles in degrees
---@field normalized Quaternion the rotation with length 1
---@overload fun(x: number, y: number, z: number, w: number): Quaternion
Quaternion = {}

--- the angle between two rotations in degrees
---@param a Quaternion
---@param b Quaternion
---@return number
function Quaternion.Angle(a, b) end

--- a rotation about an axis
---@param angle number
---@param axis Vector3
---@return Quaternion
function Quaternion.AngleAxis(angle, axis) end

--- the dot product
---@param a Quaternion
---@param b Quaternion
---@return number
function Quaternion.Dot(a, b) end

--- a rotation by Euler angles in degrees
---@param x number
---@param y number
---@param z number
---@return Quaternion
---@overload fun(euler: Vector3): Quaternion
function Quaternion.Euler(x, y, z) end

--- the rotation that turns one direction into another
---@param from Vector3
---@param to Vector3
---@return Quaternion
function Quaternion.FromToRotation(from, to) end

--- the opposite rotation
---@param q Quaternion
---@return Quaternion
function Quaternion.Inverse(q) end

--- linear interpolation, normalised
---@param a Quaternion
---@param b Quaternion
---@param t number
---@return Quaternion
function Quaternion.Lerp(a, b, t) end

--- the rotation that looks along a direction
---@param forward Vector3
---@param upwards? Vector3|nil
---@return Quaternion
function Quaternion.LookRotation(forward, upwards) end

--- rotation a after rotation b (also a * b)
---@param a Quaternion
---@param b Quaternion
---@return Quaternion
function Quaternion.Multiply(a, b) end

--- the rotation with length one
---@param q Quaternion
---@return Quaternion
function Quaternion.Normalize(q) end

--- a step of at most maxDegreesDelta towards a rotation
---@param from Quaternion
---@param to Quaternion
---@param maxDegreesDelta number
---@return Quaternion
function Quaternion.RotateTowards(from, to, maxDegreesDelta) end

--- a vector rotated (also q * v)
---@param q Quaternion
---@param v Vector3
---@return Vector3
function Quaternion.RotateVector(q, v) end

--- spherical interpolation (t clamped to 0..1)
---@param a Quaternion
---@param b Quaternion
---@param t number
---@return Quaternion
function Quaternion.Slerp(a, b, t) end

--- the Euler angles in degrees, each in 0..360 (also q.eulerAngles)
---@param q Quaternion
---@return Vector3
function Quaternion.ToEulerAngles(q) end

---@class Random
---@field value number uniform in 0..1, both included
Random = {}

--- makes the numbers that follow repeat for the same seed
---@param seed integer
function Random.InitState(seed) end

--- uniform between both ends, included
---@param min number
---@param max number
---@return number
function Random.Range(min, max) end

---@class RectTransform : Component
---@field anchorMax Vector2 the upper-right anchor
---@field anchorMin Vector2 the lower-left anchor
---@field anchoredPosition Vector2 the position relative to the anchors
---@field pivot Vector2 the pivot
---@field sizeDelta Vector2 the size relative to the anchors
RectTransform = {}

--- sets the local scale to one
function RectTransform:ScaleOne() end

--- sets the anchored position
---@param x number
---@param y number
function RectTransform:SetAnchoredPosition(x, y) end

--- sets the local scale
---@param x number
---@param y number
---@param z number
function RectTransform:SetScale(x, y, z) end

---@class Renderer : Behaviour
---@field isVisible boolean whether a camera sees it
---@field material Material the renderer's own material
---@field sharedMaterial Material the shared material
---@field sortingLayerName string the sorting layer's name
---@field sortingOrder integer the order within the sorting layer
Renderer = {}

---@class ResPathMgr
---@field ApplicationPath string the application's root as a file address
---@field BuildPlatformName string the platform name of the build (GetPlatformName)
---@field BundleBuildOutPath string where bundle builds of development tools go (the data path and ../../GameOuts/Bundles)
---@field BundleDirName string "Bundles", the name of the bundle folder
---@field BundlePathRelative string this platform's bundle folder below a root ("Bundles/Android/")
---@field BundlePlatformName string the platform name in bundle paths (GetPlatformName)
---@field DocumentPath string the writable copy's root folder (the data directory), ending in "/"
---@field DocumentPathProtocol string the writable copy's root as a file address, ending in "/"
---@field PlatName_Android string "Android", the platform name of Android
---@field PlatName_Ios string "IOS", the platform name of iOS
---@field PlatName_Mac string "MacOS", the platform name of macOS
---@field PlatName_Windows string "Windows", the platform name of Windows
---@field ProductPath string the in-package copy's root folder, ending in "/"
---@field ProductPathWithProtocol string the in-package copy's root as a file address, ending in "/"
ResPathMgr = {}

--- whether a file exists with exactly the letter case given (false for another case or no file)
---@param path string
---@return boolean
function ResPathMgr.FileExistsWithCase(path) end

--- the data directory, without a trailing "/"
---@return string
function ResPathMgr.GetAppDataPath() end

--- "file:///" on Windows, else "file://"
---@return string
function ResPathMgr.GetFileProtocol() end

--- the platform's folder name ("Android", "IOS", "Windows", "MacOS", ...)
---@return string
function ResPathMgr.GetPlatformName() end

--- the full path of the file in the writable copy, else in the in-package copy; "" when in neither
---@param relPath string
---@return string
---@overload fun(relPath: string, withProtocol?: boolean): integer, string|nil
function ResPathMgr.GetResourceFullPath(relPath) end

--- works every root out again for the current platform and data directory
function ResPathMgr.InitResourcePath() end

--- creates the path resolver on first use, working out and logging every root
function ResPathMgr.Instance() end

--- whether a relative path is in the in-package copy (the package's assets on Android)
---@param path string
---@return boolean
function ResPathMgr.IsExistStreamingAssets(path) end

--- the bytes of a relative path of the in-package copy; nil, with an error line, when it is not there
---@param path string
---@return string|nil
function ResPathMgr.LoadSyncStreamingAssets(path) end

--- the bytes of a file by full path; raises an error when it does not exist
---@param path string
---@return string
function ResPathMgr.ReadAllBytes(path) end

--- whether the file is in the writable copy, and its full path there either way (a file address with withProtocol)
---@param relPath string
---@param withProtocol? boolean
---@return boolean
---@return string
function ResPathMgr.TryGetDocumentResourcePath(relPath, withProtocol) end

--- whether the file is in the in-package copy, and its full path there either way (a file address with withProtocol)
---@param relPath string
---@param withProtocol? boolean
---@return boolean
---@return string
function ResPathMgr.TryGetInAppStreamingPath(relPath, withProtocol) end

---@class Resources
Resources = {}

--- the text of a built-in resource
---@param path string
---@return string|nil
function Resources.LoadText(path) end

--- frees the bundle objects nothing else uses; how many
---@return integer
function Resources.UnloadUnusedAssets() end

---@class RichLabel : Behaviour
---@field alignment integer the alignment
---@field color Color the text colour
---@field enableWordWrapping boolean whether long lines wrap
---@field font Font the font
---@field fontSize number the font size in points
---@field richText boolean whether rich-text tags apply
---@field text string the text with its tags
RichLabel = {}

--- the text without its tags
---@return string
function RichLabel:GetParsedText() end

---@class Rigidbody : Component
---@field angularDrag number the angular drag
---@field angularVelocity Vector3 the angular velocity
---@field drag number the linear drag
---@field freezeRotation boolean whether physics leaves its rotation
---@field isKinematic boolean whether it is moved only by its transform
---@field mass number the mass
---@field useGravity boolean whether gravity pulls it
---@field velocity Vector3 the linear velocity
Rigidbody = {}

--- adds a force for the next physics step (ForceMode, default Force); nothing for a kinematic body
---@param force Vector3
---@param mode? integer|nil
function Rigidbody:AddForce(force, mode) end

--- whether the physics engine put the body to sleep
---@return boolean
function Rigidbody:IsSleeping() end

--- wakes the body
function Rigidbody:WakeUp() end

---@class Rigidbody2D : Component
---@field bodyType integer the kind of body (RigidbodyType2D)
---@field gravityScale number how much gravity pulls it
---@field isKinematic boolean whether it is moved only by its transform
---@field mass number the mass
---@field velocity Vector2 the velocity
Rigidbody2D = {}

---@class RuntimeAnimatorController : Object
---@field animationClips AnimationClip[] the clips the controller uses
RuntimeAnimatorController = {}

---@class SceneLoadOperation
---@field isDone boolean whether the scene finished loading
---@field progress number the loading progress from 0 to 1
SceneLoadOperation = {}

---@class ScenixExtend
---@field textBlue Color the blue of rich texts (a copy each read; assign to change it)
---@field textGold Color the gold of rich texts (a copy each read; assign to change it)
ScenixExtend = {}

--- every component of a type on the node and below it (inactive ones with includeInactive), the first (taken to be the node's own) left out; raises an error when there is none at all
---@param go GameObject
---@param type? any
---@param includeInactive? boolean|nil
---@return Component[]
function ScenixExtend.GetComponentsInDirectChildren(go, type, includeInactive) end

--- the first animator in the child named "model" or below it; raises an error without such a child
---@param go GameObject
---@return Animator
function ScenixExtend.GetModelAnimator(go) end

--- the size delta of a scene node's RectTransform; raises an error without one
---@param go GameObject
---@return Vector2
function ScenixExtend.GetSizeDelta(go) end

--- destroys every component of a scene node but its transform
---@param go GameObject
function ScenixExtend.RemoveAllComponent(go) end

--- sets the time of every state of a legacy animation to 0
---@param animation Animation
function ScenixExtend.ResetAllStateTime(animation) end

--- the first component of a type on go, added when there is none
---@param go GameObject
---@param type? any
---@return Component
function ScenixExtend.SafeAddComponent(go, type) end

--- copies source's component of a type onto target (reusing one there) field by field and answers the copy; raises an error when source has none
---@param target GameObject
---@param source GameObject
---@param type? any
---@return Component
function ScenixExtend.SafeCopyComponent(target, source, type) end

--- sets the local scale to one
---@param go GameObject
---@overload fun(rectTransform: RectTransform)
function ScenixExtend.ScaleOne(go) end

--- sets the anchored position
---@param rectTransform RectTransform
---@param x number
---@param y number
function ScenixExtend.SetAnchoredPosition(rectTransform, x, y) end

--- sets the anchored position of a transform's RectTransform; raises an error without one
---@param transform Transform
---@param x number
---@param y number
function ScenixExtend.SetAnchoredPositionTR(transform, x, y) end

--- sets what a camera clears (1: skybox, 2: colour, 3: depth, 4: nothing)
---@param camera Camera
---@param flags integer
function ScenixExtend.SetClearFlags(camera, flags) end

--- makes clip stand in for the clip named clipName (nil restores it); a warning line when the controller has no such clip
---@param controller AnimatorOverrideController
---@param clipName string
---@param clip? AnimationClip
function ScenixExtend.SetOverrideClip(controller, clipName, clip) end

--- sets the parent (keeping the world position), then the local scale to one and the local position to zero; nothing for nil
---@param go? GameObject
---@param parent? Transform
---@overload fun(transform: Transform, parent?: Transform)
function ScenixExtend.SetParentAndScale(go, parent) end

--- sets the pivot of a transform's RectTransform; raises an error without one
---@param transform Transform
---@param x number
---@param y number
function ScenixExtend.SetPivot(transform, x, y) end

--- sets the local scale
---@param go GameObject
---@param x number
---@param y number
---@param z number
---@overload fun(rectTransform: RectTransform, x: number, y: number, z: number)
function ScenixExtend.SetScale(go, x, y, z) end

--- sets the size delta of a scene node's RectTransform; raises an error without one
---@param go GameObject
---@param x number
---@param y number
function ScenixExtend.SetSizeDelta(go, x, y) end

---@class Screen
---@field height integer the screen height in pixels
---@field width integer the screen width in pixels
Screen = {}

--- sets the screen size in pixels; an error line, and no change, for a size below 1
---@param width integer
---@param height integer
function Screen.SetResolution(width, height) end

---@class ScreenTouch : MonoBehaviour
---@field cam Camera the camera whose zoom is driven and from which pick rays are cast
---@field enemyLayer integer the layers the tap pick ray tests
---@field lookAtPos Vector3 the point the rig turns to face after every orbit step and at start
---@field rayDistance number the length of the tap pick ray in world units
---@field rotationSpeed number degrees of orbit per pixel of horizontal pointer motion, times the frame time
ScreenTouch = {}

--- moves the rig by position's offset from the world origin in a 0.3 s tween (a camera that looks at the origin then looks at position); calls add up
---@param position Vector3
function ScreenTouch:CameraLookAt(position) end

--- zooms the camera from its current value to zoom over duration seconds
---@param duration number
---@param zoom number
function ScreenTouch:CameraZoom(duration, zoom) end

--- CameraZoom to the default zoom (12) over duration seconds
---@param duration number
function ScreenTouch:CameraZoomToDefault(duration) end

--- turns the rig's touch control (orbit, zoom and taps) on or off
---@param enabled? boolean
function ScreenTouch:ChangeTouchEnable(enabled) end

--- sets the function a tap calls with every hit of its pick ray on the enemy layers, in the physics engine's order (replacing an earlier one; nil removes it)
---@param callback? fun(hits: RaycastHit[])
function ScreenTouch:RegisterHitEnemy(callback) end

---@class Shader
Shader = {}

--- the id of a shader property
---@param name string
---@return integer
function Shader.PropertyToID(name) end

---@class SkinnedMeshRenderer : Renderer
---@field mesh string the mesh
---@field rootBone Transform the root bone
---@field updateWhenOffscreen boolean whether it animates while unseen
SkinnedMeshRenderer = {}

---@class SphereCollider : Collider
---@field radius number the radius
SphereCollider = {}

---@class Sprite : Object
---@field pivot Vector2 the pivot in pixels
---@field pixelsPerUnit number pixels per world unit
---@field texture string the texture
Sprite = {}

---@class SpriteRenderer : Renderer
---@field color Color the tint
---@field flipX boolean whether the sprite is flipped horizontally
---@field flipY boolean whether the sprite is flipped vertically
---@field sprite Sprite the sprite
SpriteRenderer = {}

---@class StructData
---@field Color Color the colour
---@field Value number the value
---@overload fun(value: number, color: Color): StructData
StructData = {}

---@class SystemInfo
---@field deviceModel string the device's model name
---@field deviceUniqueIdentifier string the device's identifier
---@field graphicsDeviceName string the graphics processor's name
---@field processorCount integer the number of processor cores
---@field processorFrequency integer the processor's frequency in MHz; 0 when unknown
---@field supportsInstancing boolean whether instanced drawing works
---@field systemMemorySize integer the memory in megabytes
SystemInfo = {}

--- whether the graphics take a texture format
---@param format integer
---@return boolean
function SystemInfo.SupportsTextureFormat(format) end

---@class TextMesh : Component
---@field alignment integer the alignment of the lines
---@field anchor integer the anchor of the text
---@field characterSize number the size of one character in world units
---@field color Color the text colour
---@field font Font the font
---@field fontSize integer the font size in points
---@field lineSpacing number the distance between lines
---@field richText boolean whether rich-text tags apply
---@field text string the text shown
TextMesh = {}

---@class Texture : Object
---@field height integer the height in pixels
---@field width integer the width in pixels
Texture = {}

---@class ThinkingAnalyicsInit : MonoBehaviour
ThinkingAnalyicsInit = {}

---@class ThinkingAnalyticsAPI : MonoBehaviour
ThinkingAnalyticsAPI = {}

--- forgets the super properties
function ThinkingAnalyticsAPI.ClearSuperProperties() end

--- records the app's own events (AUTO_TRACK_EVENTS flags)
---@param events integer
---@param properties? any
function ThinkingAnalyticsAPI.EnableAutoTrack(events, properties) end

--- sends what is queued at the next frame
function ThinkingAnalyticsAPI.Flush() end

--- names the player of later events
---@param distinctId string
function ThinkingAnalyticsAPI.Identify(distinctId) end

--- whether the client was started
---@return boolean
function ThinkingAnalyticsAPI.IsStarted() end

--- properties sent with every later event
---@param properties? any
function ThinkingAnalyticsAPI.SetSuperProperties(properties) end

--- starts the client (once per process)
---@param appId string
---@param serverUrl string
---@param mode? integer|nil
---@param timeZone? integer|nil
function ThinkingAnalyticsAPI.StartThinkingAnalytics(appId, serverUrl, mode, timeZone) end

--- records an event
---@param eventName string
---@param properties? any
function ThinkingAnalyticsAPI.Track(eventName, properties) end

---@class Time
---@field deltaTime number frame time in seconds
---@field fixedDeltaTime number seconds per physics step
---@field fixedTime number game time of the current physics step
---@field frameCount integer frames since start
---@field inFixedTimeStep boolean whether a physics step is running
---@field maximumDeltaTime number the most game time one frame counts
---@field realtimeSinceStartup number real time since start
---@field time number game time in seconds
---@field timeScale number the speed of game time
---@field unscaledDeltaTime number the unscaled duration of the last frame
---@field unscaledTime number real time in seconds
Time = {}

---@class Touch
---@field deltaPosition Vector3 the movement since the last frame
---@field deltaTime number the time since the last change
---@field fingerId integer the finger's id
---@field phase integer the phase (began, moved, stationary, ended, canceled)
---@field position Vector3 the position in pixels
---@field tapCount integer the number of taps
Touch = {}

---@class TowerShowData : MonoBehaviour
---@field SortingOrder integer the drawing order
---@field gpuSkinMono GPUSkinningPlayerMono the GPU-skinning player of the tower
---@field particleSystem1 ParticleSystem the first effect
---@field particleSystem2 ParticleSystem the second effect
---@field spriteRenderer SpriteRenderer the sprite renderer of the tower
TowerShowData = {}

--- plays the clip on the GPU-skinning player without restarting it (nothing without one)
---@param animName string
function TowerShowData:PlaySkillAnim(animName) end

--- shows particleSystem1 again, hides particleSystem2 and removes the tint
function TowerShowData:ResetColor() end

--- swaps particleSystem1 for particleSystem2 and tints the tower at strength
---@param color Color
---@param strength number
function TowerShowData:SetColor(color, strength) end

--- sets the sprite of spriteRenderer (nothing without one)
---@param sprite? Sprite
function TowerShowData:SetSprite(sprite) end

---@class TrailRenderer : Renderer
---@field autodestruct boolean whether the node is destroyed when the trail ends
---@field emitting boolean whether new points are added
---@field endColor Color the colour at the end
---@field endWidth number the width at the end
---@field minVertexDistance number the distance between points
---@field positionCount integer the number of points
---@field startColor Color the colour at the start
---@field startWidth number the width at the start
---@field time number seconds a point stays
TrailRenderer = {}

--- removes every point
function TrailRenderer:Clear() end

--- the point at an index from 0; raises an error outside 0..positionCount-1
---@param index integer
---@return Vector3
function TrailRenderer:GetPosition(index) end

---@class Transform : Component
---@field childCount integer the number of children
---@field eulerAngles Vector3 the world rotation as Euler angles in degrees
---@field forward Vector3 the blue axis (Z) in the world
---@field localEulerAngles Vector3 the rotation relative to the parent as Euler angles in degrees
---@field localPosition Vector3 the position relative to the parent
---@field localRotation Quaternion the rotation relative to the parent
---@field localScale Vector3 the scale relative to the parent
---@field lossyScale Vector3 the approximate world scale
---@field parent Transform the parent transform
---@field position Vector3 the world position
---@field right Vector3 the red axis (X) in the world
---@field root Transform the topmost transform above this one
---@field rotation Quaternion the world rotation
---@field up Vector3 the green axis (Y) in the world
Transform = {}

--- ends the tweens of this transform; how many
---@param complete? boolean|nil
---@return integer
function Transform:DOKill(complete) end

--- moves the world position to endValue over duration seconds of game time with the default easing (snapping: whole units)
---@param endValue Vector3
---@param duration number
---@param snapping? boolean|nil
---@return tween.Tween
function Transform:DOMove(endValue, duration, snapping) end

--- moves the world x to endValue over duration seconds
---@param endValue number
---@param duration number
---@param snapping? boolean|nil
---@return tween.Tween
function Transform:DOMoveX(endValue, duration, snapping) end

--- moves the world y to endValue over duration seconds
---@param endValue number
---@param duration number
---@param snapping? boolean|nil
---@return tween.Tween
function Transform:DOMoveY(endValue, duration, snapping) end

--- moves the world z to endValue over duration seconds
---@param endValue number
---@param duration number
---@param snapping? boolean|nil
---@return tween.Tween
function Transform:DOMoveZ(endValue, duration, snapping) end

--- the descendant at a slash-separated path of child names; nil when there is none
---@param name string
---@return Transform
function Transform:Find(name) end

--- the child at an index from 0; raises an error outside 0..childCount-1
---@param index integer
---@return Transform
function Transform:GetChild(index) end

--- the place among the parent's children
---@return integer
function Transform:GetSiblingIndex() end

--- a world direction, local (rotation only)
---@param direction Vector3
---@return Vector3
function Transform:InverseTransformDirection(direction) end

--- a world point, local
---@param point Vector3
---@return Vector3
function Transform:InverseTransformPoint(point) end

--- a world vector, local (rotation and scale)
---@param vector Vector3
---@return Vector3
function Transform:InverseTransformVector(vector) end

--- whether a transform is this one or above it
---@param parent Transform
---@return boolean
function Transform:IsChildOf(parent) end

--- turns the forward axis towards a transform
---@param target Transform
---@param worldUp? Vector3|nil
---@overload fun(self: Transform, worldPosition: Vector3, worldUp?: Vector3|nil)
function Transform:LookAt(target, worldUp) end

--- turns by Euler angles in degrees
---@param eulers Vector3
---@param relativeTo? integer|nil
---@overload fun(self: Transform, axis: Vector3, angle: number, relativeTo?: integer|nil)
function Transform:Rotate(eulers, relativeTo) end

--- turns about an axis through a point
---@param point Vector3
---@param axis Vector3
---@param angle number
function Transform:RotateAround(point, axis, angle) end

--- sets the anchored position of the transform's RectTransform; raises an error without one
---@param x number
---@param y number
function Transform:SetAnchoredPositionTR(x, y) end

--- moves to the first place among its siblings
function Transform:SetAsFirstSibling() end

--- moves to the last place among its siblings
function Transform:SetAsLastSibling() end

--- sets the parent (nil: the scene root), keeping the world position unless worldPositionStays is false
---@param parent? Transform
---@param worldPositionStays? boolean|nil
function Transform:SetParent(parent, worldPositionStays) end

--- sets the parent (keeping the world position) and the local scale to one
---@param parent? Transform
function Transform:SetParentAndScale(parent) end

--- sets the pivot of the transform's RectTransform; raises an error without one
---@param x number
---@param y number
function Transform:SetPivot(x, y) end

--- sets the world position and rotation at once
---@param position Vector3
---@param rotation Quaternion
function Transform:SetPositionAndRotation(position, rotation) end

--- moves to a place among the parent's children
---@param index integer
function Transform:SetSiblingIndex(index) end

--- a local direction in the world (rotation only)
---@param direction Vector3
---@return Vector3
function Transform:TransformDirection(direction) end

--- a local point in the world
---@param point Vector3
---@return Vector3
function Transform:TransformPoint(point) end

--- a local vector in the world (rotation and scale)
---@param vector Vector3
---@return Vector3
function Transform:TransformVector(vector) end

--- moves by a vector (Space.Self by default)
---@param translation Vector3
---@param relativeTo? integer|nil
function Transform:Translate(translation, relativeTo) end

---@class UICompatibility : MonoBehaviour
UICompatibility = {}

--- sets the gesture recognizer's UI-compatibility switch: touches over UI elements also raise the ordinary gestures; raises an error when the listener has no recognizer
---@param enabled? boolean
function UICompatibility:SetCompatibility(enabled) end

---@class UVMove : MonoBehaviour
---@field UCount integer the texture repeats along u
---@field USpeed number the change of the u texture offset per second
---@field VCount integer the texture repeats along v
---@field VSpeed number the change of the v texture offset per second
---@field mat Material the material scrolled
UVMove = {}

---@class WaitForEndOfFrame : YieldInstruction
---@overload fun(): WaitForEndOfFrame
WaitForEndOfFrame = {}

---@class WaitForFixedUpdate : YieldInstruction
---@overload fun(): WaitForFixedUpdate
WaitForFixedUpdate = {}

---@class WaitForSeconds : YieldInstruction
---@overload fun(seconds: number): WaitForSeconds
WaitForSeconds = {}

---@class WebRequest
---@field downloadProgress number the body received so far, 0..1
---@field downloadedBytes integer bytes of the body received so far
---@field error string why it failed; empty while it has not
---@field isDone boolean whether the transfer ended
---@field maxBodySize integer the most body bytes taken (default 64 MiB); a longer answer fails the request
---@field method string GET or POST
---@field responseCode integer the HTTP status code; 0 before an answer
---@field result integer how it ended (WebRequest.Result)
---@field text string the body received, as text
---@field timeout integer whole seconds for the whole transfer; 0 waits as long as it takes
---@field url string the address
WebRequest = {}

--- a new GET request whose body is kept in memory; nothing is sent before SendWebRequest
---@param url string
---@return WebRequest
function WebRequest.Get(url) end

--- a new POST request of body (contentType default application/x-www-form-urlencoded), its answer kept in memory; nothing is sent before SendWebRequest
---@param url string
---@param body string
---@param contentType? string|nil
---@return WebRequest
function WebRequest.Post(url, body, contentType) end

--- stops a transfer in flight: it ends with ConnectionError and "Request aborted"; nothing once done
function WebRequest:Abort() end

--- aborts a transfer in flight and frees it; the results stay readable, the request cannot be sent again
function WebRequest:Dispose() end

--- a header of the last response, any letter case; nil when it has none
---@param name string
---@return string|nil
function WebRequest:GetResponseHeader(name) end

--- starts the transfer, which advances with the frames, and answers a wait a routine can yield; raises an error when sent twice or after Dispose
---@return WebRequestAsyncOperation
function WebRequest:SendWebRequest() end

--- sets a request header, replacing one of that name; raises an error after sending
---@param name string
---@param value string
function WebRequest:SetRequestHeader(name, value) end

--- the body goes into this file of the writable copy instead of memory (before sending); raises an error for a path with ".." or an absolute one, or after sending
---@param relPath string
function WebRequest:StreamToFile(relPath) end

---@class WebRequestAsyncOperation : YieldInstruction
---@field isDone boolean whether the transfer ended
---@field progress number the transfer's progress, 0..1
---@field webRequest WebRequest the request being sent
WebRequestAsyncOperation = {}

---@class YAML
---@field outPut string the text the last Deserialize produced
---@overload fun(): YAML
YAML = {}

--- the entries of an inline map in braces ("{a: 1, b: 2}") as key to YAML.Node; an empty table for text without "{"
---@param value string
---@return table
function YAML.DeserializeValue(value) end

--- text repeated count times ("" for count <= 0)
---@param count integer
---@param text string
---@return string
function YAML.GeneralString(count, text) end

--- the root of the parsed YAML file; nil when the file does not exist or is empty
---@param path string
---@return YAML.Node
function YAML.Load(path) end

--- the root of the parsed YAML text
---@param content string
---@return YAML.Node
function YAML.LoadFromString(content) end

--- a new YAML reader
---@return YAML
function YAML.New() end

--- replaces the file with the text, UTF-8 without a byte-order mark
---@param path string
---@param text string
function YAML.Write(path, text) end

--- the YAML text of every node below node (outPut starts empty)
---@param node? YAML.Node
---@return string
function YAML:Deserialize(node) end

---@class YAML.Node
---@field Attribute YAML.Node[] the list the last AttributeForGenerateCode filled
---@field Children YAML.Node[]|nil the child nodes (nil when there are none)
---@field ClassId string the class id of a document; set only on the first node after a header, else ""
---@field Name string the node's key: its line's text before the first ":" (the whole line without one)
---@field Parent YAML.Node the enclosing node; nil for the root
---@field RootFileID string the file id of the document the node belongs to
---@field Value string|nil the text after the first ":", as written (a leading space included); nil for a line without ":"
---@field depth integer the nesting depth (the indent of its line, 0..255)
---@overload fun(): YAML.Node
YAML.Node = {}

--- a new empty YAML node (no name, value "", depth 0)
---@return YAML.Node
function YAML.Node.New() end

--- adds a node below the ancestor of this node its depth places it under and answers it
---@param key string
---@param value? string|nil
---@param depth integer
---@param fileId string
---@param classId string
---@return YAML.Node
function YAML.Node:AddNode(key, value, depth, fileId, classId) end

--- every node below (in pre-order) named exactly "m_Name" with a value that is not blank, kept in Attribute
---@return YAML.Node[]
function YAML.Node:AttributeForGenerateCode() end

--- this node or the first below it, in pre-order, whose trimmed name is name; nil when there is none
---@param name string
---@return YAML.Node
---@overload fun(self: YAML.Node, name: string, list?: any)
function YAML.Node:Find(name) end

--- does nothing (a node is parsed when its text is loaded)
function YAML.Node:Parse() end

---@class YAMLClassIDReference
YAMLClassIDReference = {}

--- the class name the engine gives a class id ("None" for an unknown id or nil)
---@param id? string|nil
---@return string
function YAMLClassIDReference.GetClassIDReference(id) end

---@class YieldInstruction
YieldInstruction = {}

---@class paneui.Controller
---@field name string the controller's name
---@field pageCount integer the number of pages
---@field previousIndex integer the page selected before
---@field selectedIndex integer the selected page
---@field selectedPage string the selected page's name
paneui.Controller = {}

--- adds a page
---@param name string
function paneui.Controller:AddPage(name) end

--- called when the page changes
---@param listener? fun(controller: paneui.Controller)
function paneui.Controller:OnChanged(listener) end

--- tints an object on a page
---@param object? paneui.UIObject
---@param page integer
---@param color Color
function paneui.Controller:SetPageColor(object, page, color) end

--- places an object on a page
---@param object? paneui.UIObject
---@param page integer
---@param x number
---@param y number
function paneui.Controller:SetPagePosition(object, page, x, y) end

--- shows or hides an object on a page
---@param object? paneui.UIObject
---@param page integer
---@param visible? boolean
function paneui.Controller:SetPageVisible(object, page, visible) end

---@class paneui.DynamicFont
---@field name string the font's name
paneui.DynamicFont = {}

--- whether the font loaded
---@return boolean
function paneui.DynamicFont:HasFont() end

---@class paneui.EventContext
---@field button integer the mouse button
---@field data string the event's value (an index, a text)
---@field initiator paneui.UIObject the object the event began at
---@field item paneui.UIObject the list item of onClickItem
---@field sender paneui.UIObject the object whose listener runs
---@field touchId integer the finger, -1 for the mouse
---@field type string the event ("onClick")
---@field x number the input's root x
---@field y number the input's root y
paneui.EventContext = {}

--- the input in the sender's coordinates
---@return Vector2
function paneui.EventContext:LocalPosition() end

--- the later listeners are not told
function paneui.EventContext:StopPropagation() end

---@class paneui.FontManager
paneui.FontManager = {}

--- a registered font by name
---@param name string
---@return paneui.DynamicFont
function paneui.FontManager.GetFont(name) end

---@class paneui.PackageItem
---@field id string the item's id
---@field kind string the item's kind
---@field name string the item's name
---@field url string the item's address
paneui.PackageItem = {}

---@class paneui.PopupMenu
---@field isShown boolean whether it shows
---@field itemCount integer the number of items
---@field list paneui.UIComponent the component it shows in
---@field onClosed fun() function() called whenever the menu closes
---@field rowHeight number the height of each item
---@field visibleItemCount integer the most rows it shows before it scrolls
---@field width number the menu's width
---@overload fun(): paneui.PopupMenu
paneui.PopupMenu = {}

--- adds an item; its index
---@param caption string
---@param callback? fun()
---@return integer
function paneui.PopupMenu:AddItem(caption, callback) end

--- removes every item
function paneui.PopupMenu:ClearItems() end

--- closes it
function paneui.PopupMenu:Hide() end

--- whether an item can be clicked
---@param index integer
---@return boolean
function paneui.PopupMenu:IsItemEnabled(index) end

--- removes an item
---@param index integer
function paneui.PopupMenu:RemoveItem(index) end

--- lets an item be clicked, or greys it out (false)
---@param index integer
---@param enabled? boolean
function paneui.PopupMenu:SetItemEnabled(index, enabled) end

--- changes an item's caption
---@param index integer
---@param caption string
function paneui.PopupMenu:SetItemText(index, caption) end

--- shows it under a widget (at the top left without one)
---@param target? paneui.UIObject
function paneui.PopupMenu:Show(target) end

--- shows it at a root point
---@param x number
---@param y number
function paneui.PopupMenu:ShowAt(x, y) end

---@class paneui.ScrollPane
---@field contentSize Vector2 the size of what scrolls
---@field isDragging boolean whether a finger drags it
---@field isMoving boolean whether it coasts or springs back
---@field posX number the horizontal scroll position
---@field posY number the vertical scroll position
---@field viewSize Vector2 the size of the view
paneui.ScrollPane = {}

--- scrolls until a child shows
---@param child? paneui.UIObject
function paneui.ScrollPane:ScrollToView(child) end

--- scrolls there (kept inside the ends)
---@param x number
---@param y number
function paneui.ScrollPane:SetPosition(x, y) end

---@class paneui.Timers
---@field count integer the timers running
---@field inst paneui.Timers the stage's timers
paneui.Timers = {}

--- calls back every interval seconds of the toolkit's clock, repeat times (0: until removed); the id, 0 for a nil callback
---@param interval number
---@param arg2 integer
---@param callback? fun()
---@return integer
function paneui.Timers:Add(interval, arg2, callback) end

--- calls back every frame until removed
---@param callback? fun()
---@return integer
function paneui.Timers:AddUpdate(callback) end

--- calls back once, at the toolkit's next update
---@param callback? fun()
---@return integer
function paneui.Timers:CallLater(callback) end

--- whether a timer is still to call back
---@param id integer
---@return boolean
function paneui.Timers:Exists(id) end

--- calls still to come, 0 for no end
---@param id integer
---@return integer
function paneui.Timers:RemainingCalls(id) end

--- stops a timer
---@param id integer
function paneui.Timers:Remove(id) end

---@class paneui.Transition
---@field length number seconds from the start to the end of the last step
---@field name string the transition's name
---@field playing boolean whether it plays
paneui.Transition = {}

--- plays it on the component's children from the start
---@param component? paneui.UIComponent
---@param onComplete? fun()
function paneui.Transition:Play(component, onComplete) end

--- ends it now (by default at its end, with its callback)
---@param complete? boolean|nil
function paneui.Transition:Stop(complete) end

---@class paneui.UIButton : paneui.UIComponent
---@field mode integer Common, Check (toggles) or Radio (a page of a controller)
---@field selected boolean whether it is selected
---@field sound string the sound a click plays
---@field soundVolumeScale number the click sound's volume
---@field state integer Up, Over, Down, Disabled or Selected, as drawn
---@overload fun(): paneui.UIButton
paneui.UIButton = {}

--- clicks the button as a tap would
function paneui.UIButton:FireClick() end

--- makes it the radio button of a page
---@param controller? paneui.Controller
---@param page integer
function paneui.UIButton:SetRadio(controller, page) end

---@class paneui.UIComboBox : paneui.UIComponent
---@field isOpen boolean whether the list of choices shows
---@field items string[] string[]  the texts of the choices
---@field selectedIndex integer the selected choice, -1 for none
---@field value string the selected choice's value
---@field values string[] string[]  what each choice stands for (the texts when empty)
---@field visibleItemCount integer the most rows the list shows before it scrolls
---@overload fun(): paneui.UIComboBox
paneui.UIComboBox = {}

--- closes the list of choices
function paneui.UIComboBox:Close() end

--- called when the player picks another choice (context.data: its value)
---@param listener? fun(context: paneui.EventContext)
function paneui.UIComboBox:OnChanged(listener) end

--- shows the list of choices
function paneui.UIComboBox:Open() end

---@class paneui.UIComponent : paneui.UIObject
---@field __onConstruct fun() the Lua function called after construction
---@field __onDispose fun() the Lua function called at disposal
---@field _peerTable LuaPeerTable the Lua table bound to the component
---@field clipChildren boolean whether children show only inside it
---@field numChildren integer the number of children
---@field scrollPane paneui.ScrollPane its scroll pane, or nil
paneui.UIComponent = {}

--- adds a child
---@param child? paneui.UIObject
function paneui.UIComponent:AddChild(child) end

--- a controller of the component
---@param name string
---@return paneui.Controller
function paneui.UIComponent:AddController(name) end

--- calls a function of the peer table
---@param name string
---@param ... any
---@return boolean
function paneui.UIComponent:CallLua(name, ...) end

--- makes the children scrollable content
---@param direction integer
---@return paneui.ScrollPane
function paneui.UIComponent:EnableScrolling(direction) end

--- a child by its name
---@param name string
---@return paneui.UIObject
function paneui.UIComponent:GetChild(name) end

--- a child by its index
---@param index integer
---@return paneui.UIObject
function paneui.UIComponent:GetChildAt(index) end

--- a controller by its name
---@param name string
---@return paneui.Controller
function paneui.UIComponent:GetController(name) end

--- a transition by its name
---@param name string
---@return paneui.Transition
function paneui.UIComponent:GetTransition(name) end

--- binds the named children to the peer table
function paneui.UIComponent:LuaChildInit() end

--- sizes it to the screen
function paneui.UIComponent:MakeFullScreen() end

--- removes a child
---@param child? paneui.UIObject
function paneui.UIComponent:RemoveChild(child) end

--- binds a Lua table to the component
---@param peer? LuaPeerTable
function paneui.UIComponent:SetLuaPeer(peer) end

---@class paneui.UIImage : paneui.UIObject
---@field texture Texture the texture
paneui.UIImage = {}

---@class paneui.UIList : paneui.UIComponent
---@field columnGap number the space between columns
---@field defaultItem string the address each row is made from by default
---@field isVirtual boolean whether it makes only the items in view
---@field itemProvider fun(index: integer): string function(index) -> address of the row's item, or ""
---@field itemRenderer fun(index: integer, item: paneui.UIObject) function(index, item) that fills a row
---@field layout integer Column, Row or Grid
---@field lineGap number the space between rows
---@field madeItems integer how many items it has made (shown and pooled)
---@field numItems integer the number of rows; setting it makes and renders them
---@field selectedIndex integer the first selected index, or -1
---@field selectionMode integer None, Single or Multiple
---@overload fun(): paneui.UIList
paneui.UIList = {}

--- selects an item
---@param index integer
function paneui.UIList:AddSelection(index) end

--- deselects every item
function paneui.UIList:ClearSelection() end

--- the selected indexes
---@return integer[]
function paneui.UIList:GetSelection() end

--- the item shown for an index, or nil
---@param index integer
---@return paneui.UIObject
function paneui.UIList:ItemAt(index) end

--- deselects an item
---@param index integer
function paneui.UIList:RemoveSelection(index) end

--- scrolls until the item shows
---@param index integer
function paneui.UIList:ScrollToView(index) end

--- lays the items out in a column, a row or a grid
---@param layout integer
---@param columns? integer|nil
function paneui.UIList:SetLayout(layout, columns) end

--- scrolls and makes only the items in view
function paneui.UIList:SetVirtual() end

---@class paneui.UILoader : paneui.UIComponent
---@field align integer Left, Center or Right
---@field autoSize boolean whether it takes the content's own size
---@field content paneui.UIObject the component it shows, or nil
---@field fill integer None, Fit, Fill, Stretch, FitWidth or FitHeight
---@field shrinkOnly boolean whether the fill may only make the content smaller
---@field texture Texture the texture it shows, or nil
---@field url string what it shows: a "ui://" item address or a texture's asset path ("" for nothing)
---@field verticalAlign integer Top, Middle or Bottom
---@overload fun(): paneui.UILoader
paneui.UILoader = {}

--- where the content lies in the loader: x, y, width and height
---@return number
---@return number
---@return number
---@return number
function paneui.UILoader:GetContentRect() end

---@class paneui.UIObject
---@field alpha number its opacity, 0 to 1
---@field color Color the tint it is drawn with
---@field draggable boolean whether a touch drags it (onDragStart, onDragMove, onDragEnd; onDrop on the target)
---@field enabled boolean false: it and its children get no input
---@field height number the height
---@field isDisposed boolean whether it was disposed
---@field name string the object's name
---@field packageItem paneui.PackageItem the package item it was made from
---@field parent paneui.UIComponent the parent component
---@field pivotX number the pivot across, a fraction of the width
---@field pivotY number the pivot down, a fraction of the height
---@field scaleX number the scale across
---@field scaleY number the scale down
---@field sortingOrder integer the drawing order
---@field text string the text shown
---@field touchable boolean whether touches stop at it
---@field visible boolean whether it is visible
---@field width number the width
---@field x number the x position
---@field y number the y position
paneui.UIObject = {}

--- adds a function called on an event ("onClick", "onTouchBegin", ...)
---@param type string
---@param listener? fun(context: paneui.EventContext)
function paneui.UIObject:AddEventListener(type, listener) end

--- keeps a distance to the target's sides or size ("right-right,top-top", "size")
---@param target? paneui.UIObject
---@param types string
function paneui.UIObject:AddRelation(target, types) end

--- disposes the object
function paneui.UIObject:Dispose() end

--- a point of the object in root coordinates
---@param x number
---@param y number
---@return Vector2
function paneui.UIObject:LocalToRoot(x, y) end

--- adds a function called on a click (nil adds none)
---@param listener? fun(context: paneui.EventContext)
function paneui.UIObject:OnClick(listener) end

--- removes every listener of an event
---@param type string
function paneui.UIObject:RemoveEventListeners(type) end

--- removes it from its parent
function paneui.UIObject:RemoveFromParent() end

--- unties relations to the target (all of them without types)
---@param target? paneui.UIObject
---@param types? string|nil
function paneui.UIObject:RemoveRelation(target, types) end

--- a root point in the object's coordinates
---@param x number
---@param y number
---@return Vector2
function paneui.UIObject:RootToLocal(x, y) end

--- the point it scales about, in fractions of its size
---@param x number
---@param y number
function paneui.UIObject:SetPivot(x, y) end

--- sets the position
---@param x number
---@param y number
function paneui.UIObject:SetPosition(x, y) end

--- scales it (and its children) about its pivot
---@param x number
---@param y number
function paneui.UIObject:SetScale(x, y) end

--- sets the size
---@param width number
---@param height number
function paneui.UIObject:SetSize(width, height) end

---@class paneui.UIPackage
---@field id string the package id
---@field name string the package name
paneui.UIPackage = {}

--- adds the package at a folder, its files loaded by the game
---@param assetPath string
---@param loadFunc? fun(name: string, extension: string, type: integer): Object, integer
---@param loadAsyncFunc? fun(name: string, extension: string, type: integer, item: paneui.PackageItem)
---@return paneui.UIPackage
function paneui.UIPackage.AddPackage(assetPath, loadFunc, loadAsyncFunc) end

--- creates an object of an item
---@param pkgName string
---@param itemName string
---@return paneui.UIObject
function paneui.UIPackage.CreateObject(pkgName, itemName) end

--- hands a new object of an item to the callback
---@param pkgName string
---@param itemName string
---@param callback? fun(object: paneui.UIObject)
function paneui.UIPackage.CreateObjectAsync(pkgName, itemName, callback) end

--- a loaded package by name
---@param name string
---@return paneui.UIPackage
function paneui.UIPackage.GetByName(name) end

--- the item at an address
---@param url string
---@return paneui.PackageItem
function paneui.UIPackage.GetItemByURL(url) end

--- the address of an item
---@param pkgName string
---@param itemName string
---@return string
function paneui.UIPackage.GetItemURL(pkgName, itemName) end

--- the asset an asynchronous loader was asked for
---@param item paneui.PackageItem
---@param asset? Object
---@param destroyMethod integer
function paneui.UIPackage:SetItemAsset(item, asset, destroyMethod) end

---@class paneui.UIProgressBar : paneui.UIComponent
---@field fraction number where the value lies, 0 to 1
---@field max number the highest value
---@field min number the lowest value
---@field value number the value, kept within min and max
---@overload fun(): paneui.UIProgressBar
paneui.UIProgressBar = {}

--- the range of values
---@param min number
---@param max number
function paneui.UIProgressBar:SetRange(min, max) end

---@class paneui.UIRichText : paneui.UITextField
---@overload fun(): paneui.UIRichText
paneui.UIRichText = {}

--- the link target at a point of the text ("" off links)
---@param x number
---@param y number
---@return string
function paneui.UIRichText:LinkAt(x, y) end

--- adds a function called when a link is clicked; context.data is its target
---@param listener? fun(context: paneui.EventContext)
function paneui.UIRichText:OnClickLink(listener) end

---@class paneui.UIRoot : paneui.UIComponent
---@field inst paneui.UIRoot the UI root
paneui.UIRoot = {}

--- the top touchable object at a root point
---@param x number
---@param y number
---@return paneui.UIObject
function paneui.UIRoot:HitTest(x, y) end

--- a screen position (pixels from the bottom left) in root coordinates
---@param x number
---@param y number
---@return Vector2
function paneui.UIRoot:ScreenToRoot(x, y) end

---@class paneui.UISlider : paneui.UIProgressBar
---@field wholeNumbers boolean whether dragging gives whole numbers only
---@overload fun(): paneui.UISlider
paneui.UISlider = {}

--- called when dragging changes the value
---@param listener? fun(context: paneui.EventContext)
function paneui.UISlider:OnChanged(listener) end

---@class paneui.UITextField : paneui.UIObject
paneui.UITextField = {}

---@class paneui.UITextInput : paneui.UITextField
---@field editable boolean whether the player can type into it
---@field focused boolean whether typed text goes to it
---@field maxLength integer the most characters it takes; 0 for no limit
---@field multiline boolean whether Return breaks the line instead of submitting
---@field password boolean whether it shows dots for the characters
---@field placeholder string shown while the text is empty
---@overload fun(): paneui.UITextInput
paneui.UITextInput = {}

--- called after each change (context.data: the text)
---@param listener? fun(context: paneui.EventContext)
function paneui.UITextInput:OnChanged(listener) end

--- called on Return (context.data: the text)
---@param listener? fun(context: paneui.EventContext)
function paneui.UITextInput:OnSubmit(listener) end

--- sends typed text to it
function paneui.UITextInput:RequestFocus() end

---@class tween.Tween
tween.Tween = {}

--- its length in seconds
---@return number
function tween.Tween:Duration() end

--- the seconds it has run
---@return number
function tween.Tween:Elapsed() end

--- whether it has not ended
---@return boolean
function tween.Tween:IsActive() end

--- whether it reached its end
---@return boolean
function tween.Tween:IsComplete() end

--- ends it now (OnKill is called); with complete it first jumps to its end (OnComplete too)
---@param complete? boolean|nil
function tween.Tween:Kill(complete) end

--- called once when it reaches its end
---@param callback? fun()
---@return tween.Tween
function tween.Tween:OnComplete(callback) end

--- called once when it ends in any way
---@param callback? fun()
---@return tween.Tween
function tween.Tween:OnKill(callback) end

--- the easing curve (tween.Ease)
---@param ease integer
---@return tween.Tween
function tween.Tween:SetEase(ease) end

--- true: runs on unscaled time, also while the game is paused
---@param unscaledTime? boolean
---@return tween.Tween
function tween.Tween:SetUpdate(unscaledTime) end

---@class tween.TweenManager
tween.TweenManager = {}

--- the tweens that have not ended
---@return integer
function tween.TweenManager.ActiveCount() end

--- ends every tween; how many
---@param complete? boolean|nil
---@return integer
function tween.TweenManager.KillAll(complete) end

---@enum AssetType
AssetType = {
  TextAsset = 1,
  SpriteAtlas = 2,
  Sprite = 3,
  AudioClip = 4,
  Font = 5,
  Material = 6,
  ObjectTemplate = 7,
  Scene = 8,
  UIPackage = 9,
  Manifest = 10,
  Texture = 11,
  SkinningAnimation = 12,
}

---@enum CameraClearFlags
CameraClearFlags = {
  Skybox = 1,
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
}

---@enum ForceMode
ForceMode = {
  Force = 0,
  Impulse = 1,
  VelocityChange = 2,
  Acceleration = 5,
}

---@enum GF.Resource.Bundle.BundlePackStrategy
GF.Resource.Bundle.BundlePackStrategy = {
  SingleDir = 0,
  Dir = 1,
  File = 2,
  NoBundle = 3,
}

---@enum GPUSKinningCullingMode
GPUSKinningCullingMode = {
  AlwaysAnimate = 0,
  CullUpdateTransforms = 1,
  CullCompletely = 2,
}

---@enum GPUSkinningQuality
GPUSkinningQuality = {
  Bone1 = 0,
  Bone2 = 1,
  Bone4 = 2,
}

---@enum GPUSkinningShaderType
GPUSkinningShaderType = {
  Unlit = 0,
  UnlitTint = 1,
}

---@enum GPUSkinningWrapMode
GPUSkinningWrapMode = {
  Once = 0,
  Loop = 1,
}

---@enum HotUpdate.UpdateType
HotUpdate.UpdateType = {
  NoUpdate = 0,
  ForceUpdate = 1,
  HotUpdate = 2,
}

---@enum LightShadows
LightShadows = {
  None = 0,
  Hard = 1,
  Soft = 2,
}

---@enum LightType
LightType = {
  Spot = 0,
  Directional = 1,
  Point = 2,
}

---@enum ParticleSystemStopBehavior
ParticleSystemStopBehavior = {
  StopEmittingAndClear = 0,
  StopEmitting = 1,
}

---@enum QueryTriggerInteraction
QueryTriggerInteraction = {
  UseGlobal = 0,
  Ignore = 1,
  Collide = 2,
}

---@enum ResPathMgr.ResourceFullPathType
ResPathMgr.ResourceFullPathType = {
  Invalid = 0,
  InApp = 1,
  InDocument = 2,
}

---@enum RigidbodyType2D
RigidbodyType2D = {
  Dynamic = 0,
  Kinematic = 1,
  Static = 2,
}

---@enum RuntimePlatform
RuntimePlatform = {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
}

---@enum Space
Space = {
  World = 0,
  Self = 1,
}

---@enum TextAlignment
TextAlignment = {
  Left = 0,
  Center = 1,
  Right = 2,
}

---@enum TextAnchor
TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@enum TextMeshType
TextMeshType = {
  RichLabel = 0,
  Text3D = 1,
}

---@enum ThinkingAnalyticsAPI.AUTO_TRACK_EVENTS
ThinkingAnalyticsAPI.AUTO_TRACK_EVENTS = {
  NONE = 0,
  APP_START = 1,
  APP_END = 2,
  APP_CRASH = 16,
  APP_INSTALL = 32,
  APP_SCENE_LOAD = 64,
  APP_SCENE_UNLOAD = 128,
  ALL = 243,
}

---@enum ThinkingAnalyticsAPI.TAMode
ThinkingAnalyticsAPI.TAMode = {
  NORMAL = 0,
  DEBUG = 1,
  DEBUG_ONLY = 2,
}

---@enum ThinkingAnalyticsAPI.TATimeZone
ThinkingAnalyticsAPI.TATimeZone = {
  Local = 0,
  UTC = 1,
}

---@enum TouchPhase
TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

---@enum WebRequest.Result
WebRequest.Result = {
  InProgress = 0,
  Success = 1,
  ConnectionError = 2,
  ProtocolError = 3,
  DataProcessingError = 4,
}

---@enum WrapMode
WrapMode = {
  Default = 0,
  Once = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
}

---@enum paneui.AlignH
paneui.AlignH = {
  Left = 0,
  Center = 1,
  Right = 2,
}

---@enum paneui.AlignV
paneui.AlignV = {
  Top = 0,
  Middle = 1,
  Bottom = 2,
}

---@enum paneui.ButtonMode
paneui.ButtonMode = {
  Common = 0,
  Check = 1,
  Radio = 2,
}

---@enum paneui.ButtonState
paneui.ButtonState = {
  Up = 0,
  Over = 1,
  Down = 2,
  Disabled = 3,
  Selected = 4,
}

---@enum paneui.DestroyMethod
paneui.DestroyMethod = {
  Destroy = 0,
  Unload = 1,
  None = 2,
}

---@enum paneui.ListLayout
paneui.ListLayout = {
  Column = 0,
  Row = 1,
  Grid = 2,
}

---@enum paneui.ListSelection
paneui.ListSelection = {
  None = 0,
  Single = 1,
  Multiple = 2,
}

---@enum paneui.LoaderFill
paneui.LoaderFill = {
  None = 0,
  Fit = 1,
  Fill = 2,
  Stretch = 3,
  FitWidth = 4,
  FitHeight = 5,
}

---@enum paneui.ScrollDirection
paneui.ScrollDirection = {
  Vertical = 0,
  Horizontal = 1,
  Both = 2,
}

---@enum tween.Ease
tween.Ease = {
  Linear = 0,
  InQuad = 1,
  OutQuad = 2,
  InOutQuad = 3,
  InCubic = 4,
  OutCubic = 5,
  InOutCubic = 6,
  InSine = 7,
  OutSine = 8,
  InOutSine = 9,
}

--- a vector of 2 numbers; + - * / and == (within 1e-5) combine them
---@class Vector2
---@field x number the x part
---@field y number the y part
---@field Magnitude fun(self: Vector2): number the length
---@field SqrMagnitude fun(self: Vector2): number the squared length
---@field Normalized fun(self: Vector2): Vector2 a vector of length 1 in the same direction
---@field Clone fun(self: Vector2): Vector2 a copy
---@field New fun(...: number): Vector2 a new vector (missing parts are 0)
---@field Distance fun(a: Vector2, b: Vector2): number the distance between two points
---@field Dot fun(a: Vector2, b: Vector2): number the dot product
---@field Lerp fun(a: Vector2, b: Vector2, t: number): Vector2 the point a fraction t of the way from a to b
---@field zero Vector2 a fresh vector each time
---@field one Vector2 a fresh vector each time
---@field up Vector2 a fresh vector each time
---@field down Vector2 a fresh vector each time
---@field left Vector2 a fresh vector each time
---@field right Vector2 a fresh vector each time
---@overload fun(x?: number, y?: number): Vector2
Vector2 = {}

--- a vector of 3 numbers; + - * / and == (within 1e-5) combine them
---@class Vector3
---@field x number the x part
---@field y number the y part
---@field z number the z part
---@field Magnitude fun(self: Vector3): number the length
---@field SqrMagnitude fun(self: Vector3): number the squared length
---@field Normalized fun(self: Vector3): Vector3 a vector of length 1 in the same direction
---@field Clone fun(self: Vector3): Vector3 a copy
---@field New fun(...: number): Vector3 a new vector (missing parts are 0)
---@field Distance fun(a: Vector3, b: Vector3): number the distance between two points
---@field Dot fun(a: Vector3, b: Vector3): number the dot product
---@field Lerp fun(a: Vector3, b: Vector3, t: number): Vector3 the point a fraction t of the way from a to b
---@field zero Vector3 a fresh vector each time
---@field one Vector3 a fresh vector each time
---@field up Vector3 a fresh vector each time
---@field down Vector3 a fresh vector each time
---@field left Vector3 a fresh vector each time
---@field right Vector3 a fresh vector each time
---@field forward Vector3 a fresh vector each time
---@field back Vector3 a fresh vector each time
---@field Cross fun(a: Vector3, b: Vector3): Vector3 the cross product
---@overload fun(x?: number, y?: number, z?: number): Vector3
Vector3 = {}

--- a vector of 4 numbers; + - * / and == (within 1e-5) combine them
---@class Vector4
---@field x number the x part
---@field y number the y part
---@field z number the z part
---@field w number the w part
---@field Magnitude fun(self: Vector4): number the length
---@field SqrMagnitude fun(self: Vector4): number the squared length
---@field Normalized fun(self: Vector4): Vector4 a vector of length 1 in the same direction
---@field Clone fun(self: Vector4): Vector4 a copy
---@field New fun(...: number): Vector4 a new vector (missing parts are 0)
---@field Distance fun(a: Vector4, b: Vector4): number the distance between two points
---@field Dot fun(a: Vector4, b: Vector4): number the dot product
---@field Lerp fun(a: Vector4, b: Vector4, t: number): Vector4 the point a fraction t of the way from a to b
---@field zero Vector4 a fresh vector each time
---@field one Vector4 a fresh vector each time
---@overload fun(x?: number, y?: number, z?: number, w?: number): Vector4
Vector4 = {}

--- RGBA, four numbers in 0..1; + - * / and == (within 1e-5) combine them
---@class Color
---@field r number red
---@field g number green
---@field b number blue
---@field a number alpha
---@field New fun(r: number, g: number, b: number, a?: number): Color a new colour (a defaults to 1)
---@field Lerp fun(a: Color, b: Color, t: number): Color the colour a fraction t (clamped to 0..1) from a to b
---@field white Color a fresh colour each time
---@field black Color a fresh colour each time
---@field red Color a fresh colour each time
---@field green Color a fresh colour each time
---@field blue Color a fresh colour each time
---@field yellow Color a fresh colour each time
---@field cyan Color a fresh colour each time
---@field magenta Color a fresh colour each time
---@field gray Color a fresh colour each time
---@field grey Color a fresh colour each time
---@field clear Color a fresh colour each time
---@overload fun(r: number, g: number, b: number, a?: number): Color
Color = {}

--- a half-line from an origin; the direction is normalised
---@class Ray
---@field origin Vector3 where the ray starts
---@field direction Vector3 the direction, of length 1
---@field GetPoint fun(self: Ray, distance: number): Vector3 the point at a distance along the ray
---@field New fun(origin: Vector3, direction: Vector3): Ray a new ray
---@overload fun(origin: Vector3, direction: Vector3): Ray
Ray = {}

--- what a 3D physics ray cast hit (a table the host fills; a miss has no collider)
---@class RaycastHit
---@field point Vector3 where the ray hit
---@field normal Vector3 the surface normal there
---@field distance number the distance from the ray's origin
---@field collider Collider|nil the collider hit
---@field transform Transform|nil the transform of the object hit
---@field rigidbody Rigidbody|nil the rigid body of the object hit
RaycastHit = {}

--- what a 2D physics ray cast hit (a table the host fills)
---@class RaycastHit2D
---@field point Vector2 where the ray hit
---@field normal Vector2 the surface normal there
---@field distance number the distance from the ray's origin
---@field fraction number the distance as a fraction of the cast's length
---@field collider Collider2D|nil the collider hit
---@field transform Transform|nil the transform of the object hit
RaycastHit2D = {}

