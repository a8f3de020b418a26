#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Signed 16-bit stereo samples in the machine's byte order.
using Samples = std::vector<std::uint8_t>;

/// The most that decoding one sound may cost, in the survey's units: what a sound of the longest length costs in stereo
/// at 48 kHz, as recordings are made. A sound of more channels or a higher rate may be as much shorter, and one whose
/// setup makes its packets dear shorter still.
double mostDecodingWork(std::chrono::seconds longest);

/// Readies the converter of samples, once for all threads. The library that converts them chooses its converters when
/// it is first asked for one, and threads that ask together may find none chosen: the first of them then fails. Called
/// before the first decode, and before anything else that may convert samples, such as the opening of a device.
void readySampleConversion();

/// The whole of an Ogg Vorbis file at the given rate; nothing when it is damaged, when the mixer cannot play its rate
/// or its channels, when it lasts longer than `longest`, or when it would cost more to decode than
/// `mostDecodingWork(longest)`. A file that holds no sound is silence: no samples. The decoding library puts tables of
/// the size of `vorbis::kDecoderStackBytes` on the stack of the thread that calls it.
///
/// The mixer's own loader is not used because it holds the audio lock while it decodes, which would stall both what is
/// playing and the frame thread.
std::optional<Samples> decodeOgg(const std::string& path, int rate, std::chrono::seconds longest);

/// Whether `decodeOgg` gives a sound for a file of these bytes: the same decoding, whose samples are dropped as they
/// come, so that its memory does not grow with the sound's length.
bool decodesOgg(std::string_view bytes, int rate, std::chrono::seconds longest);

}  // namespace eng
