/// @file
/// Types of the JSON channel.
#pragma once

#include "base.h"

/// The server, or part of the platform client, that a JSON message goes to.
enum orvex_mdl_type_e : int32_t
{
    ORVEX_MDL_UNKNOW = -1,
    ORVEX_MDL_APP = 0,
    ORVEX_MDL_CMS = 1,
    ORVEX_MDL_PCS = 2,
    ORVEX_MDL_DMS = 3,
    ORVEX_MDL_ADS = 4,
    ORVEX_MDL_TRAN = 5,
    ORVEX_MDL_RTSP = 6,
    ORVEX_MDL_FTP = 7,
    ORVEX_MDL_PEC = 8,
    ORVEX_MDL_MGR = 9,
    ORVEX_MDL_AREA = 10,
    ORVEX_MDL_CMS_FORSNVD = 11,
    ORVEX_MDL_SCS = 12,
    ORVEX_MDL_COUNT = 13,
    ORVEX_MDL_REST = 14,
    ORVEX_MDL_REST_ADS = 15,
    ORVEX_MDL_REST_MGW = 16,
    ORVEX_MDL_REST_DMS = 17,
    ORVEX_MDL_REST_VRM = 18,
    ORVEX_MDL_REST_TAG = 19,
};

/// What kind of message a JSON text is.
enum generaljson_trantype_e : int32_t
{
    GENERALJSON_TRAN_UNKNOW = -1,
    GENERALJSON_TRAN_REQUEST = 0,
    GENERALJSON_TRAN_RESPONSE = 1,
    GENERALJSON_TRAN_NOTIFY = 2,
    GENERALJSON_TRAN_COUNT = 3,
};

/// Receives a successful JSON answer or a JSON notice, on the worker thread. szJson is valid during the call.
typedef int (*fORVEXGeneralJsonTransportCallback)(int32_t nPDLLHandle, const char* szJson, void* pUserParam);

/// The same, with the text's length.
typedef int (*fORVEXGeneralJsonTransportCallbackEx)(int32_t nPDLLHandle, const char* szJson, int nLen,
                                                    void* pUserParam);
