// A sine tone through libvorbisenc, so that the sound tests need no sound files of their own.
#include "support/oggtone.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Writes every page the stream has ready. With flush set, a partial page is forced out too, so the
// headers end their own page and the stream's tail is not left behind. False on a short write.
bool writepages(std::FILE* out, ogg_stream_state& stream, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    if (std::fwrite(page.header, 1, page.header_len, out) != static_cast<size_t>(page.header_len) ||
        std::fwrite(page.body, 1, page.body_len, out) != static_cast<size_t>(page.body_len)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool writeoggtone(const std::string& path, float seconds, float frequency, float amplitude, int rate) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  // Mono, variable bit rate at quality 0.3; a rejected rate fails here, before there is any other
  // state to clear.
  if (vorbis_encode_init_vbr(&info, 1, rate, 0.3f) != 0) {
    vorbis_info_clear(&info);
    std::fclose(out);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  bool ok = true;
  ogg_packet header, commentheader, codebooks;
  // The three Vorbis headers go in first and are flushed, so the audio starts on a new page.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentheader, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentheader);
  ogg_stream_packetin(&stream, &codebooks);
  ok = writepages(out, stream, true);

  const long total = std::lround(seconds * rate);
  const long chunk = 1024;
  long done = 0;
  bool ended = false;
  while (ok && !ended) {
    // Samples go in chunks of up to 1024, and once all are in, a write of zero samples marks the
    // end; e.g. 1 second at 22050 is 21 full chunks and one of 546.
    long count = std::min(chunk, total - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (long i = 0; i < count; ++i) {
        // Only channel 0; the phase uses the absolute sample index so chunks join without a jump.
        buffer[0][i] = amplitude * std::sin(2.0 * M_PI * frequency * (done + i) / rate);
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
      ended = true;
    }
    // Encodes every block the analyser can finish, including the last ones after the end mark.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ok = ok && writepages(out, stream, false);
      }
    }
  }
  ok = ok && writepages(out, stream, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Closing can still fail while it flushes buffered data, so its result counts too.
  ok = (std::fclose(out) == 0) && ok;
  return ok;
}
