/*
 * Measures what it costs to carry pushed frames from a loopback socket to a Lua handler, through
 * the whole client and through a minimal hand-written loop. Both are fed by a server thread that
 * answers what it receives with one prepared burst. A separate figure counts how often the threads
 * of a connection go to sleep while nothing arrives.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <lua.hpp>

#include "base/error.h"
#include "base/scope_exit.h"
#include "client/core/global.h"
#include "client/net/bindings.h"
#include "client/net/client.h"
#include "client/scripting/lua_manager.h"
#include "harness/bench.h"
#include "transport/frame.h"

namespace tarnwick {

namespace {

namespace fs = std::filesystem;

constexpr int frameSize = 64;
constexpr int framesPerRound = 20'000;
constexpr std::chrono::minutes patience(1);

/// A server that sends a burst of pushes for each byte or frame that it is sent.
struct Flood {
    Flood() {
        for (int index = 0; index < framesPerRound; ++index) {
            // The index is padded with spaces to the width left after the header, so a frame comes
            // to 64 bytes and a burst to 1,280,000.
            burst +=
                Frame{1, 50'000, fmt::format("{:{}}", index, frameSize - Frame::headLen)}.Encode();
        }
        thread = std::jthread([this] {
            std::optional<TcpSocket> peer = listener.Accept();
            for (char block[64]; !peer->Receive(block).empty();) peer->Send(burst, patience);
        });
    }

    std::string burst;
    TcpListener listener;
    // Declared last, so it is joined first, while the burst and the listener it uses still exist.
    // The join returns only once the peer has hung up, so a user of Flood must close its
    // connection before the Flood is destroyed.
    std::jthread thread;
};

/// With no fixture, whose frozen clock would be cheaper to read than the real one.
void ThroughTheClient(benchmark::State& state) {
    LuaRuntime& lua = LuaManager::Instance().Lua();
    lua.Bind(BindNet);
    lua.Run(
        "bytes = 0 LuaReceiver = { Handler = function(id) bytes = bytes + #LuaProto.data end }");
    Global& global = Global::Instance();
    global.isRelease = true;
    global.isLog = false;

    const Flood flood;
    Client& client = Client::Instance();
    client.Connect("127.0.0.1", flood.listener.Port(), [](ConnectState) {});
    // Runs before flood is destroyed, which lets the server's thread end.
    const ScopeExit hangUp = [&] { client.Close(); };
    for (auto _ : state) {
        client.Send({.id = 1}, false);
        for (global.luaMsgRcvCount = 0; global.luaMsgRcvCount < framesPerRound;) client.Update();
    }
}

void BareLoop(benchmark::State& state) {
    const Flood flood;
    std::optional<TcpSocket> socket =
        TcpSocket::Connect("127.0.0.1", flood.listener.Port(), patience);
    const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
    lua_State* lua = owner.get();
    luaL_openlibs(lua);
    // The chunk's returned function stays on top of the stack. Each call pushes a copy of it, and
    // lua_pcall removes that copy with its arguments.
    if (luaL_dostring(lua, "bytes = 0 return function(id, data) bytes = bytes + #data end"))
        throw Error(lua_tostring(lua, -1));

    std::vector<char> block(64 * 1024);
    // Reads two bytes, high byte first: 1 and 44 give 1 * 256 + 44 = 300. The casts keep bytes
    // above 127 from turning negative where char is signed.
    const auto numberAt = [&](std::size_t at) {
        return std::size_t{std::uint8_t(block[at])} << 8 | std::uint8_t(block[at + 1]);
    };
    for (auto _ : state) {
        socket->Send("x", patience);
        for (std::size_t received = 0, end = 0; received < framesPerRound;) {
            // New bytes go behind the part of a frame left over from the last read. A two-byte
            // length is at most 65,535, so an unfinished frame cannot fill the 65,536 bytes of the
            // block.
            end += socket->Receive(std::span(block).subspan(end)).size();
            std::size_t at = 0;
            for (; end - at >= Frame::headLen && end - at >= numberAt(at);
                 at += numberAt(at), ++received) {
                lua_pushvalue(lua, -1);
                lua_pushinteger(lua, numberAt(at + 6));
                lua_pushlstring(lua, &block[at + Frame::headLen], numberAt(at) - Frame::headLen);
                if (lua_pcall(lua, 2, 0, 0) != 0) throw Error(lua_tostring(lua, -1));
            }
            // Moves the unfinished frame to the front: of 100 bytes read, one frame of 64 is
            // handled and 36 are kept.
            end = std::copy(block.begin() + at, block.begin() + end, block.begin()) - block.begin();
        }
    }
}

std::set<fs::path> Threads() {
    return {fs::directory_iterator("/proc/self/task"), {}};
}

/// How often the kernel has seen these threads go to sleep.
long CountSleeps(const std::set<fs::path>& threads) {
    long total = 0;
    for (const fs::path& thread : threads) {
        std::ifstream status(thread / "status");
        for (std::string word; status >> word;) {
            // Whole words are compared, so the line for nonvoluntary switches does not match. A
            // thread that has ended has no file to read and adds nothing.
            if (long count = 0; word == "voluntary_ctxt_switches:" && status >> count)
                total += count;
        }
    }
    return total;
}

double IdleWakeUps() {
    using namespace std::chrono_literals;
    // It never accepts, but the kernel completes the handshake by itself, so the connection stands
    // and stays silent.
    const TcpListener silentServer;
    StageSocket socket;
    socket.connectCallBack = [](ConnectState) {};
    // Taken just before connecting, so that what remains after the subtraction below is the
    // threads that appeared with the connection.
    const std::set<fs::path> others = Threads();
    socket.Connect("127.0.0.1", silentServer.Port());
    std::set<fs::path> threads = Threads();
    std::erase_if(threads, [&](const fs::path& thread) { return others.contains(thread); });
    if (threads.empty()) throw Error("the connection has no thread");

    // Leaves the work of connecting out of the count.
    std::this_thread::sleep_for(100ms);
    const long before = CountSleeps(threads);
    std::this_thread::sleep_for(Bench::IsBrief() ? 50ms : 1000ms);
    return CountSleeps(threads) - before;
}

const Bench::Entry frames =
    Bench::Comparison{"network/frames to the Lua handler", ThroughTheClient, BareLoop, 2, 50};
const Bench::Entry idle = Bench::Figure{"network/idle connection", IdleWakeUps, "wake-ups", 0};

} // namespace

} // namespace tarnwick
