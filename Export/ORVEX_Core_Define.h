/// @file
/// The records, enumerations and callback types of the interface.
#pragma once

#include "define/alarm.h"
#include "define/alarmhost.h"
#include "define/base.h"
#include "define/cruise.h"
#include "define/bay.h"
#include "define/bay_alarm.h"
#include "define/device.h"
#include "define/ftp.h"
#include "define/instance.h"
#include "define/json.h"
#include "define/org.h"
#include "define/person.h"
#include "define/playback.h"
#include "define/ptz.h"
#include "define/real.h"
#include "define/record.h"
#include "define/session.h"
#include "define/switch.h"
#include "define/tvwall.h"
