#pragma once

#include "stress/Checks.h"
#include "support/TempDir.h"

#include <atomic>

/// The instances of the stress run, and the acts that its threads and the callbacks perform on them.
namespace stress {

constexpr const char* kCamera = "1000001$1$0$0";

/// One of the cameras that the stress run adds to each site for its streams, as many as fit in a short while
/// of them: the platform refuses streams of cameras that it lacks.
std::string StreamCamera(uint32_t nNumber);

struct Stream
{
    enum class Kind
    {
        Live,
        Playback,
        Talk,
        Broadcast,
        GroupCall,
    };

    Kind kind;
    int nSeq;
};

/// An instance on an unreliable platform. The record outlives the instance while any thread still uses it.
struct Instance
{
    int32_t h = -1;
    std::shared_ptr<sim::Control> platform;
    /// Shared with the platform's policy.
    const std::shared_ptr<std::atomic<int>> pDestroyers = std::make_shared<std::atomic<int>>();
    const TempDir dir;

    std::mutex mtxStreams;
    std::vector<Stream> streams;
};

struct Act
{
    const char* szName;
    uint32_t nWeight;
    bool (*perform)(Instance&); ///< true when it came to a good end
};

std::vector<Act> RequestActs();
std::vector<Act> StreamActs();

/// The first steps of a new instance.
bool SetCallbacks(Instance& instance);
bool LogIn(Instance& instance);
bool LoadTree(Instance& instance);
bool WatchCheckpoints(Instance& instance);

/// Short, since many answers never come, and none does to a call from the worker's callbacks.
int Timeout();

/// By the thread that it comes on.
enum class Callback
{
    Notice,
    Runner,
    Video,
    Voice,
    SaveFinished,
    Picture,
    CarPass,
    Count,
};

/// From a callback: now and then performs an act, on its own instance or on another.
void CallBackIn(Callback kind, int32_t h);

/// Stands in for any callback that begins with the handle.
template <Callback kKind, class Result, class... Arguments>
Result OnCallback(int32_t h, Arguments...)
{
    const Visit visit(h);
    CallBackIn(kKind, h);
    return Result();
}

void OpenStage();
void PerformAnyAct();
/// Destroys all instances, once the callbacks have ended their acts.
void CloseStage();

/// The acts that have never come to a good end and the kinds of callback that have never called back in.
std::string Unseen();
std::string Statistics();

} // namespace stress
