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
    // No CallbackSlot: the callbacks of different saves run side by side, and one may wait for another.
    CurrentValue<SaveFinishedCallback> saveFinished;
};
