-- wrk script: the game's busiest requests in equal shares. ReadTopTen and
-- ReadStats read, WriteResult writes one result, ReadAccount checks a
-- password. A reply other than 200 or a refusal ("no") counts as a failure.
-- With BENCH_WRITE=stats the write is a statistics report instead (one more
-- start of gid 810), answered "ok": the "ok" replies are counted, so that
-- what the club answered can be checked against what it kept.
-- With BENCH_ONLY=top, stats, write or account only that request is sent.

local requests = {
  { path = "/games", body = "gid=810" },
  { path = "/statistics", body = "gid=810" },
  { path = "/games", body = nil },  -- WriteResult, built per call
  { path = "/account", body = "nick=Bench1&&pw=secret&&label0=0" },
}
local counter = 0
local stats_writes = os.getenv("BENCH_WRITE") == "stats"
local only = ({ top = 1, stats = 2, write = 3, account = 4 })[os.getenv("BENCH_ONLY") or ""]
failures = 0
oks = 0
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  math.randomseed(os.time() + counter)
end

function request()
  counter = counter + 1
  local r = requests[only or (counter % #requests) + 1]
  local body = r.body
  if body == nil and stats_writes then
    return wrk.format("POST", "/statistics", { ["Content-Type"] = "application/x-www-form-urlencoded",
                                               ["User-Agent"] = "ZevuVuzuZurev" }, "gid=810&stat1=1&stat2=0")
  end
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
  if body == "ok" then
    oks = oks + 1
  end
end

function done(summary, latency, requests)
  local total, ok_total = 0, 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("failures")
    ok_total = ok_total + thread:get("oks")
  end
  io.write(string.format("failed replies: %d\n", total))
  io.write(string.format("ok replies: %d\n", ok_total))
end
