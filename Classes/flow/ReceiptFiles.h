#pragma once

/// The encrypted local files that hold a paid purchase until the server has credited it.
namespace ReceiptFiles {
inline constexpr char kReceipt[] = "117f96351ac94fdf23607f0296064cbe";
inline constexpr char kSignature[] = "1c09636a27bd3c5bc2e44660e625bb6d";
}  // namespace ReceiptFiles
