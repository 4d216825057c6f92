"""A caller in Python, through ctypes: a pointer for each reference, a 32-bit integer for each enumeration.

Run as: python3 ctypes_caller.py PATH_OF_libORVEX_Core.so
"""

import ctypes
import sys

SERVER = 1
PROTOCOL_II = 2
TIMEOUT_MS = 10000


class LoginInfo(ctypes.Structure):
    _fields_ = [
        ("szIp", ctypes.c_char * 48),
        ("nPort", ctypes.c_uint32),
        ("szUsername", ctypes.c_char * 64),
        ("szPassword", ctypes.c_char * 64),
        ("nProtocol", ctypes.c_int32),
        ("iType", ctypes.c_uint32),
        ("szCheckBit", ctypes.c_char * 48),
        ("szIMEINo", ctypes.c_char * 48),
        ("szPhonetype", ctypes.c_char * 48),
        ("platformFlag", ctypes.c_char * 64),
    ]


def declare(core):
    int32, int32_p = ctypes.c_int32, ctypes.POINTER(ctypes.c_int32)
    signatures = {
        "ORVEX_Create": [int32, int32_p],
        "ORVEX_Login": [int32, ctypes.POINTER(LoginInfo), int32],
        "ORVEX_LoadDGroupInfo": [int32, int32_p, int32],
        "ORVEX_Logout": [int32, int32],
        "ORVEX_Destroy": [int32],
    }
    for name, arguments in signatures.items():
        function = getattr(core, name)
        function.argtypes = arguments
        function.restype = int32


def check(step, result):
    if result != 0:
        sys.exit(f"{step} failed with {result}")


def main():
    if ctypes.sizeof(LoginInfo) != 396:
        sys.exit(f"LoginInfo has {ctypes.sizeof(LoginInfo)} bytes instead of the header's 396")
    core = ctypes.CDLL(sys.argv[1])
    declare(core)

    sdk = ctypes.c_int32(-1)
    check("ORVEX_Create", core.ORVEX_Create(SERVER, ctypes.byref(sdk)))
    if sdk.value <= 0:
        sys.exit(f"ORVEX_Create gave the handle {sdk.value}")

    login = LoginInfo(szIp=b"127.0.0.1", nPort=9000, szUsername=b"demo", szPassword=b"demo",
                      nProtocol=PROTOCOL_II)
    check("ORVEX_Login", core.ORVEX_Login(sdk, ctypes.byref(login), TIMEOUT_MS))
    length = ctypes.c_int32(0)
    check("ORVEX_LoadDGroupInfo", core.ORVEX_LoadDGroupInfo(sdk, ctypes.byref(length), TIMEOUT_MS))
    if length.value <= 0:
        sys.exit(f"ORVEX_LoadDGroupInfo gave the length {length.value}")

    check("ORVEX_Logout", core.ORVEX_Logout(sdk, TIMEOUT_MS))
    check("ORVEX_Destroy", core.ORVEX_Destroy(sdk))


main()
