-- The network scene: the game listens on a loopback port, connects to itself and exchanges
-- length-prefixed messages (a 4-byte big-endian length, then the bytes). The driver delivers every
-- completion on a later frame through the three GF.SocketDriver callbacks; reads come one chunk per
-- recv, and a chunk may hold part of a message or several, so each side keeps a buffer.
local NetworkScene = {}

local Socket = GF.SocketDriver
local kPorts = { 47810, 47811, 47812 }  -- the first free one is used
local kTimeout = 5                      -- seconds for the connect and for each read
local kMessages = { "hello", "how are you?", "bye" }

local function Frame(text)
  return string.pack(">s4", text)
end

-- Splits the complete messages off the front of a buffer; returns them and what is left.
local function TakeMessages(buffer)
  local messages = {}
  while #buffer >= 4 do
    local length = string.unpack(">I4", buffer)
    if #buffer < 4 + length then break end
    messages[#messages + 1] = buffer:sub(5, 4 + length)
    buffer = buffer:sub(5 + length)
  end
  return messages, buffer
end

-- Runs the exchange; onDone() is called once the client has every answer or the exchange failed.
function NetworkScene.Run(onDone)
  local driver = Socket.Inst  -- the driver component runs the completions every frame
  local buffers, listenId, clientId, answers = {}, 0, 0, 0
  local finished = false

  local function Finish(text)
    if finished then return end
    finished = true
    Debug.Log("network: " .. text)
    if clientId ~= 0 then Socket.close(clientId) end
    if listenId ~= 0 then Socket.close(listenId) end
    onDone()
  end

  local function OnMessage(id, message)
    if id == clientId then
      answers = answers + 1
      Debug.Log(string.format("network: client received \"%s\"", message))
      if answers == #kMessages then Finish("exchange complete") end
    else
      Debug.Log(string.format("network: server received \"%s\"", message))
      Socket.send(id, Frame("echo: " .. message))
    end
  end

  Socket.ON_ACCEPT = function(_, newId)
    buffers[newId] = ""
    Socket.recv(newId, kTimeout)
  end

  Socket.ON_CONNECT = function(id, succeeded)
    if not succeeded then return Finish("connect failed") end
    buffers[id] = ""
    -- Two messages in one chunk and one on its own: the framing, not the chunks, separates them.
    Socket.send(id, Frame(kMessages[1]) .. Frame(kMessages[2]))
    Socket.send(id, Frame(kMessages[3]))
    Socket.recv(id, kTimeout)
  end

  Socket.ON_READ = function(id, bytes)
    if finished then return end
    if bytes == nil then
      if id == clientId then return Finish("connection ended early") end
      return Socket.close(id)
    end
    local messages
    messages, buffers[id] = TakeMessages(buffers[id] .. bytes)
    for _, message in ipairs(messages) do OnMessage(id, message) end
    if not finished then Socket.recv(id, kTimeout) end
  end

  for _, port in ipairs(kPorts) do
    listenId = Socket.listen("127.0.0.1", port)
    if listenId ~= 0 then
      Debug.Log("network: listening on port " .. port)
      clientId = Socket.connect("127.0.0.1", port, kTimeout)
      if clientId == 0 then Finish("connect refused at once") end
      return driver
    end
  end
  Finish("no free port among " .. table.concat(kPorts, ", "))
  return driver
end

return NetworkScene
