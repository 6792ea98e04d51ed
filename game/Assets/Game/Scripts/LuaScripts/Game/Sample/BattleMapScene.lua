-- The battle-map camera scene: a camera rig with ScreenTouch over a small battlefield, played by the
-- input timeline game/input/battle.json (the sample's defaultInput in ProjectSettings/host.json):
--   a drag orbits the rig around the map's centre and coasts for a second after the release,
--   the wheel zooms far out and the zoom drifts back into the comfortable range at 2 per second,
--   a pinch zooms in, and a tap on the enemy in the middle hands the pick ray's hits to the scene,
--   which moves the rig to look at a point beside it (CameraLookAt moves by the point's offset).
-- The gesture listener reports the same touches as taps and pinches.
local BattleMapScene = {}

local kEnemyLayer = 9

local function Enemy(name, position)
  local enemy = GameObject(name)
  enemy.layer = kEnemyLayer
  enemy.transform.position = position
  enemy:AddComponent("SphereCollider")  -- radius 0.5
  Object.DontDestroyOnLoad(enemy)  -- the sample switches scenes meanwhile
  return enemy
end

function BattleMapScene.Run()
  Enemy("Ogre", Vector3(0, 0, 0))
  Enemy("Goblin", Vector3(6, 0, 4))

  local rig = GameObject("BattleCamera")
  rig.tag = "MainCamera"
  rig.transform.position = Vector3(0, 12, -12)
  local cam = rig:AddComponent(Camera)
  local touch = rig:AddComponent(ScreenTouch)
  touch.cam = cam
  touch.enemyLayer = 1 << kEnemyLayer
  Object.DontDestroyOnLoad(rig)

  touch:RegisterHitEnemy(function(hits)
    local names = {}
    for i = 0, hits.Length - 1 do names[#names + 1] = hits[i].collider.gameObject.name end  -- arrays count from 0
    Debug.Log("battle map: tapped " .. table.concat(names, ", "))
    touch:CameraLookAt(Vector3(1, 0, 0))
  end)

  local listener = GF.Input.GestureListener.Inst
  listener:OnSimpleTapEvent("+", function(x, y)
    local node = GF.Input.GestureListener.GetSceneNodeAt(Vector2(x, y), false)
    Debug.Log(string.format("battle map: a tap at (%d, %d) on %s", x, y, node and node.name or "nothing"))
  end)
  local pinches = 0
  listener:OnPinchEvent("+", function() pinches = pinches + 1 end)
  listener:OnPinchEndEvent("+", function()
    Debug.Log(string.format("battle map: pinched (%d steps), zoom %.1f", pinches, cam.fieldOfView))
  end)

  -- Watch the rig once per frame: the orbit coasting on after the release, the zoom back in range.
  local lastX, released, coasted = rig.transform.position.x, false, false
  listener:OnTouchUpEvent("+", function() released = true end)
  local zoomedOut = false
  listener:OnLateUpdate("+", function()
    local x = rig.transform.position.x
    if released and not coasted and x ~= lastX then
      coasted = true
      Debug.Log("battle map: the orbit coasts on after the release")
    end
    lastX = x
    if cam.fieldOfView > 20.01 then zoomedOut = true end
    if zoomedOut and cam.fieldOfView <= 20 then
      zoomedOut = false
      Debug.Log("battle map: the zoom drifted back to 20")
    end
  end)
end

return BattleMapScene
