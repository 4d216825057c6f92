#include "Containers.h"

#include <Fluvia/Fluvia.h>

namespace fluvia {
namespace {

// A fragment is held in memory until it ends, so its length is limited both in time and in bytes.
constexpr const char* kFragmented = "movflags=frag_keyframe+delay_moov+default_base_moof+skip_trailer"
                                    ":frag_duration=200000:frag_size=4000000";
constexpr const char* kUnbufferedAudio = "pes_payload_size=0";
constexpr const char* kNoTotals = "flvflags=no_duration_filesize";

constexpr Container kUnchanged{Packing::Unchanged};
constexpr Container kFrames{Packing::Frames};
constexpr Container kTs{Packing::Muxed, "mpegts", VideoForm::Timed, AudioForm::Adts, "", kUnbufferedAudio};
constexpr Container kRtp{Packing::Rtp, "mpegts", VideoForm::Timed, AudioForm::Adts, "", kUnbufferedAudio};
constexpr Container kPs{Packing::Muxed, "vob", VideoForm::Timed, AudioForm::None};
constexpr Container kMp4{Packing::Muxed, "mp4", VideoForm::Timed, AudioForm::Bare, "", kFragmented};
constexpr Container kFragmentedMp4{Packing::Muxed,  "mp4",       VideoForm::Timed,
                                   AudioForm::Bare, kFragmented, kFragmented};
constexpr Container kMov{Packing::Muxed, "mov", VideoForm::Timed, AudioForm::Bare, "", kFragmented};
constexpr Container kFlv{Packing::Muxed, "flv", VideoForm::Timed, AudioForm::Bare, "", kNoTotals};
constexpr Container kAsf{Packing::Muxed, "asf", VideoForm::Timed, AudioForm::Bare};
constexpr Container kAvi{Packing::Muxed, "avi", VideoForm::FixedRate, AudioForm::Bare};
constexpr Container kWav{Packing::Muxed, "wav", VideoForm::None, AudioForm::Adts};

constexpr struct
{
    FX_TYPE type;
    const Container& container;
} kTypes[] = {
    // clang-format off
    {FX_NONE, kUnchanged}, {FX_VXF_FILE, kUnchanged}, {FX_VXF_STREAM, kUnchanged},
    {FX_RAW, kFrames},
    {FX_TS, kTs}, {FX_TS_NEW, kTs}, {FX_TS_FORM2, kTs},
    {FX_RTP, kRtp},
    {FX_PS, kPs}, {FX_PS_NEW, kPs}, {FX_PS_FORM2, kPs}, {FX_PS_FORM3, kPs}, {FX_PS_FORM4, kPs},
    {FX_KXPS, kPs}, {FX_KXPS_STREAM, kPs},
    {FX_MP4_FILE, kMp4}, {FX_MP464, kMp4}, // the muxer turns to 64-bit offsets by itself
    {FX_MP4_NOSEEK, kFragmentedMp4},
    {FX_MOV, kMov}, {FX_MOV64, kMov},
    {FX_FLV_FILE, kFlv}, {FX_FLV_STREAM, kFlv},
    {FX_ASF_FILE, kAsf}, {FX_ASF_STREAM, kAsf},
    {FX_AVI_FILE, kAvi}, {FX_AVI_STREAM, kAvi},
    {FX_WAV_FILE, kWav},
    // clang-format on
};

} // namespace

const Container* FindContainer(int nType)
{
    for (const auto& row : kTypes) {
        if (row.type == nType)
            return &row.container;
    }
    return nullptr;
}

} // namespace fluvia
