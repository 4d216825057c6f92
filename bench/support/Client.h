/*
 * Creates a library instance, takes hold of its simulated platform and logs in, ending the program
 * if either call fails. The destructor destroys the instance, so copying is ruled out.
 */
#pragma once

#include "support/Report.h"

#include <Calyx/Simulation.h>
#include <orvex/ORVEX_Core.h>

namespace bench {

constexpr int kTimeoutMs = 60000;

/// A logged-in instance with the control of its platform.
struct Client
{
    Client()
    {
        Require(ORVEX_Create(ORVEX_CORE_SDK_SERVER, h) == 0, "create");
        // Asked for right after the create, before another instance can become the last one.
        platform = Orvex::sim::Control::LastCreated();
        Login_Info_t login{};
        tevo::CopyText(login.szUsername, "demo");
        tevo::CopyText(login.szPassword, "demo");
        Require(ORVEX_Login(h, &login, kTimeoutMs) == 0, "login");
    }
    ~Client() { ORVEX_Destroy(h); }

    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    int32_t h = -1;
    std::shared_ptr<Orvex::sim::Control> platform;
};

} // namespace bench
