/*
 * Encodes float samples in chunks and writes the resulting pages to a temporary file, which takes
 * the final name only after everything was written and closed. Samples go into the encoder, come
 * out as blocks, become packets and are gathered into pages; the loop runs until the page marked
 * as the last one appears.
 */
#include "oggwriter.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <vorbis/vorbisenc.h>

namespace sg {

// The length comes from left, so right must hold at least as many samples.
bool writeOgg(const std::string& path, const Mono& left, const Mono* right, float quality) {
    const int channels = right ? 2 : 1;
    const std::string tmp = path + ".part";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::perror(tmp.c_str());
        return false;
    }

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, SR, quality) != 0) {
        std::fprintf(stderr, "soundgen: vorbis encoder refused its settings\n");
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "mosswick soundgen");

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);

    ogg_stream_state os;
    ogg_stream_init(&os, 0x4d57); // fixed serial: the same input gives the same file
    ogg_page og;
    ogg_packet op;
    bool ok = true;
    auto writePage = [&](const ogg_page& page) {
        // Once a write fails, ok stays false and later writes are skipped, while encoding runs on
        // to its normal end.
        ok = ok && std::fwrite(page.header, 1, page.header_len, f) == (size_t)page.header_len;
        ok = ok && std::fwrite(page.body, 1, page.body_len, f) == (size_t)page.body_len;
    };

    {
        ogg_packet header, comment, code;
        vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comment);
        ogg_stream_packetin(&os, &code);
        while (ogg_stream_flush(&os, &og) != 0) writePage(og);
    }

    const size_t total = left.size();
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, total - pos);
        if (n == 0) {
            // Without this call the encoder would never mark a last packet, and the loop would not
            // end.
            vorbis_analysis_wrote(&vd, 0); // end of stream
        } else {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = left[pos + i];
                if (right) buf[1][i] = (*right)[pos + i];
            }
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        // One chunk may yield several blocks or none, so everything ready is drained before more
        // input.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose comes first in the expression so that it runs even after a failure; it can also
    // report buffered data that did not reach the disk.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace sg
