#pragma once

#include <Calyx/OrgRecords.h>
#include <orvex/define/org.h>

// From the platform's organisation records to those of the interface. Texts are cut to their fields.

/// The platform's number plus 1, except from CAMERA_TYPE_NORMAL_HD to CAMERA_TYPE_HALFSD_HD, which stay.
orvex_camera_type_e PublicCameraType(Orvex::camera_type_e nType);

void FillRecord(Dep_Info_t& record, const Orvex::tagSigOrgInfo& department);
void FillRecord(Dep_Info_Ex_t& record, const Orvex::tagSigOrgInfo& department);

/// Leaves the two channel counts and nSort alone.
void FillRecord(Device_Info_Ex_t& record, const Orvex::tagDeviceInfo& device);
/// Leaves nSort alone.
void FillRecord(Device_Info_Ex_t& record, const Orvex::tagAllDeviceInfo& device);

void FillRecord(Enc_Channel_Info_t& record, const Orvex::tagEncChannelInfo& channel, int nSort);
void FillRecord(Enc_Channel_Info_Ex_t& record, const Orvex::tagEncChannelInfo& channel);
void FillRecord(AlarmIn_Channel_Info_t& record, const Orvex::tagChannelInfo& channel);
