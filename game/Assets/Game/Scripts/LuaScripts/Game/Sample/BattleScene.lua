-- The battle scene: the battlefield's host components driven from Lua, seen from the side (x along the
-- field, y up, z the lanes; the map plane that GF.ObjectDicItem and the 2D physics use is x-y).
--   the main tower drops onto the field: an eased fall (MoveRoot, gravity off), then real gravity;
--   enemies walk to the tower with arrival callbacks, one of which starts the next leg of a walk;
--   an arrow flies by direction and hits the Grunt through a trigger: shield and health bars shrink and
--   change colour, combat text floats up, and the knock-back ends in a walk to the tower again;
--   a plane circles the map's centre, an aiming line with marching ants follows the Grunt, a fence line becomes
--   a 2D edge collider that stops a boulder and a ray, and the tower asks for the three nearest enemies
--   in front of it. Health bars and texts face the camera; unit bodies turn by the screen half.
-- Everything hangs under one persistent root, so the sample's scene switch leaves it alone; the root
-- stands just behind the battle map's centre, in its camera's view and clear of the map's own enemies
-- (the Ogre at the centre stays the first thing a tap there meets).
local BattleScene = {}

local kOrigin = Vector3(0, 0, 1.1)

local kMoveNone, kMoveWalk = 0, 1  -- MoveRoot.moveType: still, walking

local root
local watchers = {}  -- functions called once per frame, removed when they answer true

local function Log(format, ...)
  Debug.Log("battle: " .. string.format(format, ...))
end

-- A scene node at a position relative to its parent (the root by default).
local function Node(name, localPosition, parent)
  local go = GameObject(name)
  go.transform:SetParent((parent or root).transform, false)
  go.transform.localPosition = localPosition
  return go
end

local function Sprite(go, name, order)
  local renderer = go:GetComponent(SpriteRenderer) or go:AddComponent(SpriteRenderer)
  renderer.sprite = GF.Resource.ResourceManager.LoadSprite("Atlas/Common", name)
  renderer.sortingOrder = order or 0
  return renderer
end

-- Runs the watchers every frame until the scene's root goes.
local Frame = {}
Frame.__index = Frame

function Frame:MoveNext()
  if CoreExtend.IsNull(root) then return false end
  for i = #watchers, 1, -1 do
    if watchers[i]() then table.remove(watchers, i) end
  end
  self.Current = nil  -- again next frame
  return true
end

function Frame.Reset() end

local function Watch(fn) watchers[#watchers + 1] = fn end

-- Health bars --------------------------------------------------------------------------------------

local function ColorName(color)
  for _, name in ipairs({ "red", "yellow", "green" }) do
    if color == Color[name] then return name end
  end
  return tostring(color)
end

local function Lifebar(owner)
  local go = GameObject(owner.name .. "Bar")
  local bar = go:AddComponent(HUDLifebar)
  bar.hp = Sprite(Node("Hp", Vector3.zero, go), "bar", 2)  -- white, tinted by the bar's colour steps
  bar.shield = Sprite(Node("Shield", Vector3(0, 0.12, 0), go), "bar", 2)
  bar.shield.color = Color(0.45, 0.75, 1, 1)
  bar.colorValue = { StructData(0, Color.red), StructData(0.3, Color.yellow), StructData(0.6, Color.green) }
  bar.posOffset = owner.transform.position + Vector3(0, 0.85, 0)
  bar:SetParent(owner.transform, true)  -- under its owner, placed at the world position posOffset
  bar:OnHealthChanged(1)
  bar.gameObject:AddComponent(LookAtCamera).update = true  -- a billboard
  return bar
end

-- Units --------------------------------------------------------------------------------------------

local units = {}

-- A unit: a kinematic body with a collider, a mover, a findable entry, a body sprite that turns by the
-- screen half, and a health bar. It is built inactive so that the findable entry is enabled with
-- CanBeFound already set.
local function Unit(name, tag, position)
  local go = Node(name, position)
  go:SetActive(false)
  go.tag = tag
  go:AddComponent(SphereCollider).radius = 0.4
  local rigid = go:AddComponent(Rigidbody)
  rigid.isKinematic = true
  rigid.useGravity = false
  go:AddComponent(GF.ObjectDicItem).CanBeFound = true
  local body = Node("Body", Vector3.zero, go)
  Sprite(body, "hero", 1).color = tag == "Enemy" and Color(1, 0.55, 0.5, 1) or Color.white  -- enemies in red
  body:AddComponent(AdaptiveDirection)  -- dir_1 (0, 0, 0) left of the middle, dir_2 (0, 180, 0) right
  go:SetActive(true)
  local unit = { name = name, go = go, move = go:AddComponent(MoveRoot), body = body, health = 100, shield = 30 }
  unit.bar = Lifebar(go)
  units[name] = unit
  return unit
end

local function CombatText(unit, text)
  local go = Node("CombatText", unit.go.transform.localPosition + Vector3(0, 1.4, 0))
  local combat = go:AddComponent(HUDCombatText)
  combat.textType = TextMeshType.Text3D
  combat.textMesh = go:AddComponent(TextMesh)
  combat.textMesh.characterSize = 0.3  -- half a unit high
  combat.textMesh.anchor = TextAnchor.MiddleCenter
  combat.textMesh.color = Color(1, 0.85, 0.2, 1)
  combat.text = text
  go:AddComponent(LookAtCamera).update = true
  go:AddComponent(MoveRoot):SetDirectionAndSpeed(Vector3.up, 1.5)  -- floats up
  GameObject.Destroy(go, 0.6)
  Log("combat text \"%s\" over the %s", combat.text, unit.name)
end

local function Hit(unit, damage, how)
  local onShield = math.min(unit.shield, damage)
  unit.shield = unit.shield - onShield
  unit.health = math.max(0, unit.health - (damage - onShield))
  unit.bar:OnShieldChanged(unit.shield / 30)
  unit.bar:OnHealthChanged(unit.health / 100)
  Log("the %s is %s for %d (%d on the shield): health %d%% %s, shield %d%%", unit.name, how, damage, onShield,
    unit.health, ColorName(unit.bar.hp.color), math.floor(unit.shield / 30 * 100 + 0.5))
  CombatText(unit, "-" .. damage)
end

-- Walks: the Grunt walks straight to the tower; the Scout's arrival at a waypoint starts the next leg.
local function Walks()
  local grunt, scout = units.Grunt, units.Scout
  grunt.move:SetAndMoveTo(kOrigin + Vector3(1.5, 0.5, 0), 4, function()
    Log("the Grunt reached the tower (x = %.1f)", grunt.go.transform.position.x)
  end)
  scout.move:SetAndMoveTo(kOrigin + Vector3(3.5, 0.5, 1.5), 3, function()
    Log("the Scout is at its waypoint, on to the tower")
    -- A new walk from inside an arrival callback keeps its target and speed, but a callback given here
    -- would be cleared when this one returns: the arrival is watched instead.
    scout.move:SetAndMoveTo(kOrigin + Vector3(2.5, 0.5, 1.5), 2)
    Watch(function()
      if scout.move.moveType ~= kMoveNone then return false end
      Log("the Scout reached the tower (x = %.1f)", scout.go.transform.position.x)
      return true
    end)
  end)
end

-- The knock-back pushes away from the walk's target and ends in the same walk, callback and all.
local function KnockBack(unit)
  local from = unit.go.transform.position.x
  unit.move:KnockBack(8, 0.85)
  Watch(function()
    if unit.move.moveType ~= kMoveWalk then return false end
    Log("the %s's knock-back is spent (pushed %.1f back), walking on to the tower", unit.name,
      unit.go.transform.position.x - from)
    return true
  end)
end

-- The arrow: a kinematic trigger moved by direction; its trigger callback meets the Grunt.
local function Shoot(target)
  local arrow = Node("Arrow", Vector3(1, 1.6, 0))
  local flight = target.go.transform.position - arrow.transform.position
  -- The arrow's picture points along +x: turn it about z into its flight.
  arrow.transform.eulerAngles = Vector3(0, 0, math.deg(math.atan(flight.y, flight.x)))
  Sprite(arrow, "arrow", 3)
  arrow:AddComponent(Rigidbody).isKinematic = true
  local tip = arrow:AddComponent(SphereCollider)
  tip.isTrigger = true
  tip.radius = 0.15
  arrow:AddComponent(MoveRoot):SetDirectionAndSpeed(flight, 8)
  arrow:AddComponent(GF.CollisionUtils):SetTriggerEnterCall(function(other)
    local unit = units[other.gameObject.name]
    if not unit or not other.gameObject:CompareTag("Enemy") then return end
    Log("the arrow hit the %s at x = %.1f", unit.name, arrow.transform.position.x)
    GameObject.Destroy(arrow)
    Hit(unit, 75, "shot")
    KnockBack(unit)
  end)
  GameObject.Destroy(arrow, 2)  -- a miss flies off the field
  Log("an arrow flies at the %s", target.name)
end

-- The main tower -----------------------------------------------------------------------------------

local tower

-- An eased drop with gravity off (FallTowerToTarget switches it), then gravity pulls it to the ground.
local function Tower()
  local ground = Node("Ground", Vector3(0, -0.5, 0))
  ground:AddComponent(BoxCollider).size = Vector3(40, 1, 10)

  tower = Node("MainTower", Vector3(0, 5, 0))
  tower.transform.eulerAngles = Vector3(0, 90, 0)  -- facing the enemies' side (+x)
  Sprite(tower, "tower")
  tower:AddComponent(BoxCollider).size = Vector3(1, 2, 1)
  local rigid = tower:AddComponent(Rigidbody)
  rigid.useGravity = false
  rigid.freezeRotation = true
  local finder = tower:AddComponent(GF.ObjectDicItem)  -- not findable itself; it asks
  local dropped = false
  tower:AddComponent(MoveRoot):FallTowerToTarget(kOrigin + Vector3(0, 3, 0), 8, function()
    dropped = true
    Log("the tower's eased drop ended at y = %.1f; gravity takes it from here", tower.transform.position.y)
  end)
  Log("the main tower drops in (gravity %s during the eased fall)", rigid.useGravity and "on" or "off")
  local still = 0  -- frames at rest on the ground
  Watch(function()
    local y = tower.transform.position.y
    still = (dropped and y < 1.05 and math.abs(rigid.velocity.y) < 0.01) and still + 1 or 0
    if still < 5 then return false end
    Log("the tower landed under gravity at y = %.2f (gravity %s)", y, rigid.useGravity and "on" or "off")
    return true
  end)
  return finder
end

-- The three nearest enemies in front of the tower, within 6 on the map plane; allies are left out.
local function Query(finder)
  local inFront = finder:Find(6, 0, tower.transform, true, Vector3.zero, false, "Ally")  -- count 0: all, unsorted
  local found = finder:Find(6, 3, tower.transform, true, Vector3.zero, true, "Ally")
  local names = {}
  for i = 0, found.Length - 1 do  -- host arrays count from 0
    local at = found[i].position
    names[#names + 1] = string.format("%s %.1f", found[i].gameObject.name, at.x - tower.transform.position.x)
  end
  Log("%d enemies stand in front of the tower within 6; the nearest three: %s", inFront.Length,
    table.concat(names, ", "))
  return found
end

-- Lines, fence, plane -------------------------------------------------------------------------------

-- The aiming line: an arc from the Archer to its target with a scrolling texture. Built inactive so
-- that its settings are in place when it wakes.
local function AimLine(from, target)
  local go = Node("AimLine", Vector3.zero)
  go:SetActive(false)
  local line = go:AddComponent(LineRenderer)
  line.startWidth, line.endWidth = 0.05, 0.05
  line.startColor, line.endColor = Color(1, 1, 0.6, 1), Color(1, 0.4, 0.3, 1)
  local aim = go:AddComponent(GF.LineRendererUtil)
  aim.nodeCount = 10
  aim.openMarchingAnts = true
  go:SetActive(true)
  aim:SetStartTarget(from.go.transform)
  aim:SetFollowTarget(target.go.transform)
  return aim
end

local function ReportAim(aim, target)
  local line = aim:GetLineRenderer()
  Log("the aiming line follows the %s (end x = %.1f, %d points), its ants marched to offset %.2f", target.name,
    aim.endPos.x, line.positionCount, line.material:GetTextureOffset("_MainTex").x)
end

-- A fence drawn as a line becomes a 2D edge collider; a boulder rolling at it stops, a ray meets it.
local function Fence()
  local go = Node("Fence", Vector3.zero)
  local fence = go:AddComponent(LineFenceRange)
  fence.lineRenderer = go:AddComponent(LineRenderer)
  fence.lineRenderer.startWidth, fence.lineRenderer.endWidth = 0.12, 0.12
  fence.lineRenderer.startColor, fence.lineRenderer.endColor = Color(0.55, 0.35, 0.2, 1), Color(0.55, 0.35, 0.2, 1)
  fence.lineRenderer:SetPositions({ kOrigin + Vector3(-4, 0, 0), kOrigin + Vector3(-4, 3, 0) })
  fence.edgeCollider2D = go:AddComponent(EdgeCollider2D)
  fence:SetEdgeColliderPoints()
  local hit = Physics2D.Raycast(Vector2(0, 1), Vector2.left, 10)
  Log("the fence has %d posts; a ray west from the tower meets %s at x = %.1f", fence.edgeCollider2D.pointCount,
    hit.collider and hit.collider.gameObject.name or "nothing", hit.point.x)

  local boulder = Node("Boulder", Vector3(-1, 1, 0))
  boulder:AddComponent(CircleCollider2D).radius = 0.3
  local body = boulder:AddComponent(Rigidbody2D)
  body.gravityScale = 0
  body.velocity = Vector2(-6, 0)
  Watch(function()
    if body.velocity.x < -0.01 then return false end
    Log("the fence stopped the boulder at x = %.1f", boulder.transform.position.x)
    return true
  end)
end

local function Plane()
  local plane = Node("Plane", Vector3(0, 14, -15))
  local orbit = plane:AddComponent(PlaneMoveBehavior)
  orbit:StartArroundMove(8, Vector3.zero, 15, 15, 14)  -- the orbit is fixed: speed 8, 15 around the origin
  Log("a plane circles the map's centre at speed %d", orbit.speed)
  GF.CoUtil.DelayCall(1.4, function()
    orbit:Pause()
    Log("the plane holds at height %.1f", plane.transform.position.y)
  end)
  GF.CoUtil.DelayCall(1.7, function()
    orbit:Continue()
    Log("the plane circles on")
  end)
end

-- Billboards and screen halves ----------------------------------------------------------------------

local function Halves()
  local turned = {}
  Watch(function()
    for _, name in ipairs({ "Grunt", "Sneak" }) do
      local y = math.floor(units[name].body.transform.localEulerAngles.y + 0.5) % 360
      if turned[name] ~= y then
        turned[name] = y
        Log("the %s's body turned to %d (%s half of the screen)", name, y, y == 180 and "right" or "left")
      end
    end
    return false
  end)
end

local function ReportBillboard(unit)
  local bar = unit.bar.transform
  local toCamera = (Camera.main.transform.position - bar.position):Normalized()
  Log("the %s's health bar faces the camera: %s", unit.name, tostring(Vector3.Dot(bar.forward, toCamera) > 0.999))
end

function BattleScene.Run()
  root = GameObject("BattleScene")
  root.transform.position = kOrigin
  Object.DontDestroyOnLoad(root)
  GF.CoUtil.StartCoroutine(setmetatable({}, Frame))

  local finder = Tower()
  Unit("Grunt", "Enemy", Vector3(7, 0.5, 0))
  Unit("Scout", "Enemy", Vector3(5, 0.5, 1.5))
  Unit("Brute", "Enemy", Vector3(5, 0.5, -1.5))
  Unit("Runner", "Enemy", Vector3(5.5, 0.5, 0.75))
  Unit("Sneak", "Enemy", Vector3(-3, 0.5, 0))  -- behind the tower
  local archer = Unit("Archer", "Ally", Vector3(2, 0.5, -0.75))
  Walks()
  Fence()
  Plane()
  Halves()
  local aim = AimLine(archer, units.Grunt)

  GF.CoUtil.DelayCall(0.5, function() ReportBillboard(units.Grunt) end)
  GF.CoUtil.DelayCall(0.9, function() Shoot(units.Grunt) end)
  GF.CoUtil.DelayCall(1.0, function() ReportAim(aim, units.Grunt) end)
  GF.CoUtil.DelayCall(2.0, function() Hit(units.Grunt, 35, "poisoned") end)
  local aimed = units.Grunt
  GF.CoUtil.DelayCall(2.3, function()
    local found = Query(finder)
    if found.Length == 0 then return end
    aimed = units[found[0].gameObject.name]
    aim:SetFollowTarget(found[0])
    Log("the aiming line switches to the nearest, the %s", aimed.name)
  end)
  GF.CoUtil.DelayCall(2.6, function() ReportAim(aim, aimed) end)
end

return BattleScene
