#pragma once

#include "Playback/PlaybackSlots.h"
#include "Playback/RecordCache.h"

#include <orvex/define/playback.h>

/// What all playback sessions of one instance share. It outlives them.
struct PlaybackContext
{
    struct SaveFinishedCallback
    {
        fSaveRecordFinishedCallback pFun = nullptr;
        void* pUser = nullptr;
    };

    RecordCache records;
    PlaybackSlots slots;
    // No CallbackSlot: its mutex would be held during the callback, which may close a save that waits for it.
    CurrentValue<SaveFinishedCallback> saveFinished;
};
