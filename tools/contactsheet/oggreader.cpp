// Ogg Vorbis decoding on libogg and libvorbis (the same libraries the generator encodes with).
#include "oggreader.h"

#include <vorbis/codec.h>

#include <cstring>
#include <fstream>

// Feeds the file to the Ogg sync layer 4096 bytes at a time and follows the logical stream of the
// first page seen. The three Vorbis header packets must come before any audio packet. On success,
// out holds interleaved samples with their channel count and rate.
bool readogg(const std::string& path, decodedsound& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  ogg_sync_state oy;
  ogg_stream_state os;
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_sync_init(&oy);
  vorbis_info_init(&vi);
  vorbis_comment_init(&vc);
  // stream and dsp record which states were initialised, so the cleanup at the end clears only
  // those.
  bool stream = false, ok = true, dsp = false;
  int headers = 0;
  ogg_page og;
  ogg_packet op;
  while (ok) {
    char* buf = ogg_sync_buffer(&oy, 4096);
    file.read(buf, 4096);
    long got = file.gcount();
    ogg_sync_wrote(&oy, got);
    while (ogg_sync_pageout(&oy, &og) == 1) {
      if (!stream) {
        ogg_stream_init(&os, ogg_page_serialno(&og));
        stream = true;
      }
      ogg_stream_pagein(&os, &og);
      while (ogg_stream_packetout(&os, &op) == 1) {
        if (headers < 3) {
          if (vorbis_synthesis_headerin(&vi, &vc, &op) != 0) {
            ok = false;
            break;
          }
          if (++headers == 3) {
            vorbis_synthesis_init(&vd, &vi);
            vorbis_block_init(&vd, &vb);
            dsp = true;
            out.channels = vi.channels;
            out.rate = vi.rate;
          }
          continue;
        }
        if (vorbis_synthesis(&vb, &op) == 0) vorbis_synthesis_blockin(&vd, &vb);
        float** pcm;
        int n;
        // pcmout hands back one buffer per channel; frames are interleaved here, and read() marks
        // n frames consumed so the next call yields new ones.
        while ((n = vorbis_synthesis_pcmout(&vd, &pcm)) > 0) {
          for (int i = 0; i < n; ++i)
            for (int c = 0; c < vi.channels; ++c) out.samples.push_back(pcm[c][i]);
          vorbis_synthesis_read(&vd, n);
        }
      }
      if (!ok) break;
    }
    // A zero-byte read means end of file; pages already buffered have been drained above.
    if (got == 0) break;
  }
  if (dsp) {
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
  }
  if (stream) ogg_stream_clear(&os);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  ogg_sync_clear(&oy);
  // A file that ends before its third header returns false even though no call failed.
  return ok && headers == 3;
}
