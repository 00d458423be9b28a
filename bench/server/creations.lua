-- wrk script: a flood of new accounts, each with a nick of its own. With
-- BENCH_ADDRESSES=many every request names another player address in
-- X-Real-IP (the club must trust the proxy 127.0.0.1); otherwise all come
-- from one address. Counts the replies: "ok" created, anything else refused.
local counter = 0
local many = os.getenv("BENCH_ADDRESSES") == "many"
local thread_id = 0
created = 0
refused = 0
local threads = {}

function setup(thread)
  thread_id = thread_id + 1
  thread:set("id", thread_id)
  table.insert(threads, thread)
end

function request()
  counter = counter + 1
  local nick = (many and "M" or "O") .. id .. "x" .. counter
  local headers = { ["Content-Type"] = "application/x-www-form-urlencoded" }
  if many then
    headers["X-Real-IP"] = "10." .. math.random(0, 255) .. "." .. math.random(0, 255) .. "." .. math.random(1, 254)
  end
  return wrk.format("POST", "/account", headers, "nick=" .. nick .. "&pw=secret&city=Minsk&country1=Belarus" ..
                    "&country2=1-005&sex=M&email=b@b.b&dater=1.1.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0")
end

function response(status, headers, body)
  if status == 200 and body == "ok" then created = created + 1 else refused = refused + 1 end
end

function done(summary, latency, requests)
  local c, r = 0, 0
  for _, thread in ipairs(threads) do
    c = c + thread:get("created")
    r = r + thread:get("refused")
  end
  io.write(string.format("created: %d, refused: %d\n", c, r))
end
