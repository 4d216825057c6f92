#include "Converter.h"

#include <Fluvia/Fluvia.h>
#include <tevo/Contain.h>

#include <cstring>

using namespace fluvia;

namespace {

/// The checks that the opens share. `pContainer` is null for a type that this open does not take;
/// `destination` makes the converter's callback or file, and `failure` is the result when that throws.
template <class MakeDestination>
FX_RESULT Open(FXHANDLE* pHandle, bool bArgumentsSound, const Container* pContainer, FX_RESULT failure,
               MakeDestination destination)
{
    if (pHandle)
        *pHandle = nullptr;
    if (!pHandle || !bArgumentsSound)
        return FX_ERROR_PARAM;
    if (!pContainer)
        return FX_ERROR_TYPE;
    tevo::Contain("opening a converter", [&] {
        try {
            *pHandle = new FX_CONVERTER(*pContainer, destination());
        } catch (const FileBusy&) {
            failure = FX_ERROR_BUSY;
            throw;
        }
    });
    return *pHandle ? FX_OK : failure;
}

} // namespace

FX_RESULT FX_Init()
{
    return FX_OK;
}

FX_RESULT FX_Cleanup()
{
    return FX_OK;
}

FX_RESULT FX_Open(int nType, FX_PACKETS_CALLBACK pCallback, void* pUser, FXHANDLE* pHandle)
{
    const Container* pContainer = nType != FX_RAW ? FindContainer(nType) : nullptr;
    return Open(pHandle, pCallback != nullptr, pContainer, FX_ERROR_FAILED, [=] {
        return [=](QueuedOutput::Item& item) {
            pCallback(item.bytes.data(), static_cast<int>(item.bytes.size()), pUser);
        };
    });
}

FX_RESULT FX_OpenProc(int nSourceType, int nType, int nFlags, FX_FRAME_CALLBACK pCallback, void* pUser,
                      FXHANDLE* pHandle)
{
    const Container* pContainer = nSourceType == 0 && nType == FX_RAW ? FindContainer(nType) : nullptr;
    return Open(pHandle, pCallback && nFlags == 0, pContainer, FX_ERROR_FAILED, [=] {
        return [=](QueuedOutput::Item& item) {
            pCallback(&item.info, item.bytes.data(), static_cast<int>(item.bytes.size()), pUser);
        };
    });
}

FX_RESULT FX_OpenFile(int nType, const char* szPath, int nPathLen, FXHANDLE* pHandle)
{
    return Open(pHandle, szPath && nPathLen > 0, FindContainer(nType), FX_ERROR_FILE,
                [=] { return std::make_unique<FileOutput>(std::string(szPath, strnlen(szPath, nPathLen))); });
}

FX_RESULT FX_InputData(FXHANDLE hConverter, const unsigned char* pData, int nLen)
{
    if (!hConverter || nLen < 0 || (!pData && nLen > 0))
        return FX_ERROR_PARAM;
    return hConverter->Input({pData, static_cast<size_t>(nLen)});
}

FX_RESULT FX_EndInput(FXHANDLE hConverter)
{
    return hConverter ? hConverter->EndInput() : FX_ERROR_PARAM;
}

FX_RESULT FX_Close(FXHANDLE hConverter)
{
    return hConverter ? hConverter->Close() : FX_ERROR_PARAM;
}
