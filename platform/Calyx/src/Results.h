#pragma once

/// The results with which the built-in site fails a request.
namespace Orvex::sim {

constexpr int kMalformedXml = 6;
constexpr int kUnknownDevice = 8;
constexpr int kUnknownChannel = 9;
constexpr int kUnknownSession = 16;
constexpr int kNoRecord = 22;
constexpr int kLocalFileNotOpened = 38;
constexpr int kNoSuchFtpFile = 40;
constexpr int kNotFound = 69;
constexpr int kPasswordInvalid = 1000424;
constexpr int kUnauthorized = 1000443;
constexpr int kNoConnection = 1000521;

} // namespace Orvex::sim
