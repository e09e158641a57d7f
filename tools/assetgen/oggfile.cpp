// Ogg Vorbis encoding through libvorbisenc, with a fixed serial number for reproducible files.
#include "oggfile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "outfile.h"

namespace oggfile {

// Returns the whole Ogg file in memory; the length of left sets how many samples are fed, and
// right is read only when it is not empty.
std::vector<unsigned char> encode(const synth::buffer& left, const synth::buffer& right, float quality) {
  // An empty right buffer makes a mono stream, which is how the mono write below selects it.
  const int channels = right.empty() ? 1 : 2;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, synth::rate, quality) != 0)
    throw std::runtime_error("vorbis encoder refused the settings");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "wobblix_assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x57424c58);  // "WBLX"

  std::vector<unsigned char> out;
  ogg_page og;
  // With flush set, pages are forced out even when partly filled; otherwise only full pages are
  // taken.
  auto take = [&](bool flush) {
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out.insert(out.end(), og.header, og.header + og.header_len);
      out.insert(out.end(), og.body, og.body + og.body_len);
    }
  };
  {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    take(true);  // audio starts on a fresh page
  }
  const size_t total = left.size(), chunk = 4096;
  for (size_t at = 0;; at += chunk) {
    // For 10000 samples the passes feed 4096, 4096 and 1808, then a fourth pass with 0; empty
    // input goes straight to that end pass.
    size_t n = at < total ? std::min(chunk, total - at) : 0;
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      std::copy(left.begin() + at, left.begin() + at + n, buf[0]);
      if (channels == 2) std::copy(right.begin() + at, right.begin() + at + n, buf[1]);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end of the stream
    // Every block the encoder has ready is drained after each write, so pages leave as soon as
    // they fill.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        take(false);
      }
    }
    if (n == 0) break;
  }
  // Pushes out the last, partly filled page so the stream's end reaches the output.
  take(true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void write(const std::string& path, const synth::buffer& mono, float quality) {
  // An empty buffer for the right channel selects one channel in encode.
  outfile::write(path, encode(mono, {}, quality));
}

void write(const std::string& path, const synth::stereo& music, float quality) {
  outfile::write(path, encode(music.left, music.right, quality));
}

}  // namespace oggfile
