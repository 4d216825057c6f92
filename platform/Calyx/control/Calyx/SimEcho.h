#pragma once

#include <Calyx/Simulation.h>

/// The simulated Talk and Call modules play the audio that is sent to them back on each of their open
/// sessions. An intercom call's video session stays silent.
namespace Orvex::sim {

/// Delivers a block under any session id, open or not, to the media callback that the module was given last.
/// It runs on the module's media thread; this returns when it, and every echo before it, has been delivered.
void DeliverVoice(Control& control, orvex_func_mdl_e module, int nSession, const std::string& block);

} // namespace Orvex::sim
