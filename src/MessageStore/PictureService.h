#pragma once

#include <Pernix/Pernix.h>

#include <functional>
#include <vector>

/// One store's use of the picture-service client, of which a process has one. The first use starts the client
/// and the last stops it. In between, whatever it sends goes to the newest use that is left, on its thread.
///
/// No lock is held during a delivery, so the receiver may begin and end other uses, and a slow receiver holds
/// up neither.
class PictureService
{
public:
    struct Receiver
    {
        std::function<void(int nOperation, std::vector<PtsInfo> servers)> onServers;
        std::function<void(const EAS_CarPass&)> onCarPass;
    };

    explicit PictureService(Receiver receiver);
    /// Waits for the deliveries to its own receiver, and so must not be called from inside one.
    ~PictureService();

    PictureService(const PictureService&) = delete;
    PictureService& operator=(const PictureService&) = delete;

    /// Registers with the picture centre, for as long as the client runs; the caller holds a use. 1009 for an
    /// invalid address, else the client's result.
    static int Connect2Pcs(const char* ip, int port);
    static bool IsRegistered();

private:
    static bool IsValidIpAndPort(const char* ip, int port);

    template <class Delivery>
    static void Deliver(Delivery delivery);
    static void mPTSUpDataCallBack(int op, PtsInfo* list, int num, void* user);
    static void mServerCallBack(int, int, int, void*) {}
    static int mPicCallBack(int, void* record, int length, void* user);

    const Receiver m_receiver;
    int m_nDeliveries = 0; // under way; guarded by the mutex of the list of uses
};
