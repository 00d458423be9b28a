-- wrk script: the game's busiest requests in equal shares. ReadTopTen and
-- ReadStats read, WriteResult writes one result, ReadAccount checks a
-- password. A reply other than 200 or a refusal ("no") counts as a failure.

local requests = {
  { path = "/games", body = "gid=810" },
  { path = "/statistics", body = "gid=810" },
  { path = "/games", body = nil },  -- WriteResult, built per call
  { path = "/account", body = "nick=Bench1&&pw=secret&&label0=0" },
}
local counter = 0
failures = 0
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  math.randomseed(os.time() + counter)
end

function request()
  counter = counter + 1
  local r = requests[(counter % #requests) + 1]
  local body = r.body
  if body == nil then
    local nick = "Bench" .. math.random(1, 50)
    body = "gid=810&nick=" .. nick .. "&city=Minsk&country=1-005&score=" .. math.random(-500, 5000) ..
           "&R7=M&R8=5.7f&R9=#&R10=#*"
  end
  return wrk.format("POST", r.path, { ["Content-Type"] = "application/x-www-form-urlencoded",
                                      ["User-Agent"] = "ZevuVuzuZurev" }, body)
end

function response(status, headers, body)
  if status ~= 200 or body == "no" then
    failures = failures + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("failures")
  end
  io.write(string.format("failed replies: %d\n", total))
end
