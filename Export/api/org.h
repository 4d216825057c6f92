/// @file
/// The organisation tree: loading it, taking it as XML, walking its departments, and hearing of changes. The
/// queries answer from the library's copy and send nothing. The main tree's root has the coding "001".
#pragma once

#include "../define/org.h"

/// @name Loading
/// The old copy serves until the new tree has come, which replaces it in one step; a load that fails leaves
/// it as it was. A load that timed out is not cancelled: its tree still replaces the copy when it comes.
/// @{

/// Loads the whole tree. The blocking loads of an instance take turns, and the wait for that counts towards
/// nTimeout.
/// @param nGroupLen written, in spite of its type, on success: the length to give ORVEX_GetDGroupStr
/// @return 0; 1010 no answer in time; 1011 not sent; or the platform's result
ORVEX_API int32_t ORVEX_LoadDGroupInfo(int32_t nPDLLHandle, const int32_t& nGroupLen, int32_t nTimeout);

/// Loads one department. On success whatever the platform delivers replaces the library's whole copy.
/// @param nGroupLen written, in spite of its type, on success: the length to give ORVEX_GetDGroupLayeredStr
/// with the same coding
/// @return as ORVEX_LoadDGroupInfo; 1009 null record
ORVEX_API int32_t ORVEX_LoadDGroupInfoLayered(int32_t nPDLLHandle, Load_Dep_Info_t* pGetInfo,
                                              const int32_t& nGroupLen, int32_t nTimeout);

/// Loads the whole tree in the background. While an earlier background load is under way, this call waits for
/// its end.
/// @param pFun called once with the result when this function has returned 0; may be null
/// @return 0; 1011 not sent, or called from inside such a callback
ORVEX_API int32_t ORVEX_AsyncLoadDGroupInfo(int32_t nPDLLHandle, fAsyncLoadDGroupInfoCallback pFun,
                                            void* pUserParam, int32_t nTimeout);

/// As ORVEX_AsyncLoadDGroupInfo.
/// @param nGroupSeq written, in spite of its type, on success: the sequence number of the request
ORVEX_API int32_t ORVEX_AsyncLoadDGroupInfoWithSeq(int32_t nPDLLHandle, const int32_t& nGroupSeq,
                                                   fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                                   int32_t nTimeout);

/// Empties the library's copy. The roots stay, without children and members.
/// @return 0
ORVEX_API int32_t ORVEX_ClearDGroupInfo(int32_t nPDLLHandle);

/// Tells the platform client in which folder it may keep the trees it receives.
/// @return 1009 null path; or the platform client's result
ORVEX_API int32_t ORVEX_SetSaveGroupFilePath(int32_t nPDLLHandle, const char* szFilePath);

/// Tells the platform client whether to fetch device data compressed.
/// @return the platform client's result
ORVEX_API int32_t ORVEX_SetCompressType(int32_t nPDLLHandle, orvex_get_devinfo_compress_type_e nCompressType);

/// @}
/// @name The tree as XML
/// Each text is UTF-8 and is copied into the caller's buffer without a terminator, and only when the length
/// given is exactly the text's. The device elements carry the devices' passwords. Names and other values lose
/// the control characters that XML 1.0 forbids; tab, line feed and carriage return stay.
/// @{

/// The logic organisation, or the main tree when there is none, followed by all devices.
/// @param nGroupLen the length that the load reported
/// @param nTimeout not used
/// @return 0; 1009 null buffer or the length 0; 1020 wrong length, as after a change of the tree
ORVEX_API int32_t ORVEX_GetDGroupStr(int32_t nPDLLHandle, char* szGroupBuf, int32_t nGroupLen,
                                     int32_t nTimeout);

/// As ORVEX_GetDGroupStr, for the department szCoding. A null coding gives 1009.
ORVEX_API int32_t ORVEX_GetDGroupLayeredStr(int32_t nPDLLHandle, char* szGroupBuf, int32_t nGroupLen,
                                            const char* szCoding, int32_t nTimeout);

/// @param nDevInfoLen written, in spite of its type: the length to give ORVEX_GetDevicesInfoStr
/// @return 0
ORVEX_API int32_t ORVEX_GetDevicesInfoLen(int32_t nPDLLHandle, const int32_t& nDevInfoLen);

/// All devices with their channels, without the departments.
/// @return 0; 1012 wrong length
ORVEX_API int32_t ORVEX_GetDevicesInfoStr(int32_t nPDLLHandle, char* szDevicesInfo, int32_t nDevInfoLen);

/// @param nDevListLen written, in spite of its type: the length to give ORVEX_GetDeviceListStr
/// @param nTimeout not used
/// @return 0
ORVEX_API int32_t ORVEX_GetDeviceListLen(int32_t nPDLLHandle, const int32_t& nDevListLen, int32_t nTimeout);

/// The departments with the ids of their members, without the devices' details.
/// @param nTimeout not used
/// @return 0; 1012 wrong length
ORVEX_API int32_t ORVEX_GetDeviceListStr(int32_t nPDLLHandle, char* szDevList, int32_t nDevListLen,
                                         int32_t nTimeout);

/// @}
/// @name Walking the departments
/// Count first, then fill. The arrays are the caller's, and each count must be exactly the department's; on
/// return it is the number of entries filled, which is less when a member is unknown or not a camera. A null
/// record, or a null array beside a count above 0, gives 1009. Where a coding occurs twice, the first counts.
/// @{

/// Describes the department "001".
/// @return 0; 1019 no tree loaded
ORVEX_API int32_t ORVEX_GetDGroupRootInfo(int32_t nPDLLHandle, Dep_Info_t* pGetInfo);

/// Counts the direct sub-departments, devices and channels of a department.
/// @return 0; 1009 empty or unknown coding
ORVEX_API int32_t ORVEX_GetDGroupCount(int32_t nPDLLHandle, Get_Dep_Count_Info_t* pGetInfo);

/// Fills in the sub-departments and devices of a department.
/// @return 0; 1009 unknown coding; 1020 wrong count, nothing written
ORVEX_API int32_t ORVEX_GetDGroupInfo(int32_t nPDLLHandle, Get_Dep_Info_t* pGetInfo);

/// As ORVEX_GetDGroupInfo, with the department's cameras too.
ORVEX_API int32_t ORVEX_GetDGroupInfoEx(int32_t nPDLLHandle, Get_Dep_Info_Ex_t* pGetInfo);

/// Fills in the cameras of a department.
/// @return 0; 1020 wrong count or unknown coding
ORVEX_API int32_t ORVEX_GetDepChannelInfo(int32_t nPDLLHandle, Get_Dep_Channel_Info_t* pGetInfo);

/// @}
/// @name The logic organisation
/// A second tree that the platform may deliver beside the main one. Without it the queries give 1036; a null
/// pointer gives 1009. Indexes start at 0. Each query answers wholly from one tree, also while a load
/// replaces it.
/// @{

/// Whether there is a logic organisation. Also true for an invalid handle.
ORVEX_API bool ORVEX_HasLogicOrg(int32_t nPDLLHandle);

/// Describes its root.
/// @return 0
ORVEX_API int32_t ORVEX_GetLogicRootDepInfo(int32_t nPDLLHandle, Dep_Info_Ex_t* pDepInfoEx);

/// Describes one sub-department of a department.
/// @return 0; 1019 no such department or index
ORVEX_API int32_t ORVEX_GetLogicSubDepInfoByIndex(int32_t nPDLLHandle, char* szDepCoding, int32_t nIndex,
                                                  Dep_Info_Ex_t* pDepInfoEx);

/// Counts the direct sub-departments, devices or channels of a department.
/// @return 0; 1019 no such department or node type
ORVEX_API int32_t ORVEX_GetLogicDepNodeNum(int32_t nPDLLHandle, char* szDepCoding,
                                           orvex_node_type_e nNodeType, int32_t* pnDepNodeNum);

/// The id of one channel (bChnl) or device of a department.
/// @param szCodeID the caller's buffer of 64 bytes
/// @return 0; 1037 no such department or index
ORVEX_API int32_t ORVEX_GetLogicID(int32_t nPDLLHandle, char* szDepCoding, int nIndex, bool bChnl,
                                   char* szCodeID);

/// @}
/// @name Change notices
/// Each setter replaces the last registration and returns 0, or 1009 for a null callback.
/// @{

ORVEX_API int32_t ORVEX_SetORVEXDeviceChangeCallback(int32_t nPDLLHandle, fORVEXDeviceChangeCallback pFun,
                                                     void* pUser);
ORVEX_API int32_t ORVEX_SetORVEXOrgDevChangeNewCallback(int32_t nPDLLHandle,
                                                        fORVEXOrgDevChangeNewCallback pFun, void* pUser);
ORVEX_API int32_t ORVEX_SetORVEXAreaChangeCallback(int32_t nPDLLHandle, fORVEXAreaChangeCallback pFun,
                                                   void* pUser);
ORVEX_API int32_t ORVEX_SetORVEXRelationChangeCallback(int32_t nPDLLHandle, fORVEXRelationChangeCallback pFun,
                                                       void* pUser);

/// @}
