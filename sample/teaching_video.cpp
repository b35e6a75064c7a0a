/*
 * Draws, encodes and muxes a short video with one picture stream and one sound stream. The outer
 * function writes to a ".part" file and renames it once the inner one has succeeded. Inside, the
 * container comes first, then both encoders with their streams, then the file and its header. A
 * loop then feeds whichever stream is behind in time, and both encoders are drained before the
 * trailer. Each step reports failure by returning false with a message, and the owner structs
 * release the library's objects on every way out.
 */
#include "sample/teaching_video.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

namespace sample {

namespace {

// Owners of the library's objects, freed in reverse order of making.
struct OutputFile {
    AVFormatContext* context = nullptr;
    ~OutputFile() {
        if (context) {
            // `pb` stays null until the file has been opened. Freeing the context does not close
            // it, so it has to be closed first, while the context can still be reached.
            if (context->pb) {
                avio_closep(&context->pb);
            }
            avformat_free_context(context);
        }
    }
};
struct Encoder {
    AVCodecContext* context = nullptr;
    // Borrowed: the stream belongs to the format context and is freed with it, so the destructor
    // leaves it alone.
    AVStream* stream = nullptr;
    ~Encoder() { avcodec_free_context(&context); }
};
struct FrameOwner {
    AVFrame* frame = av_frame_alloc();
    ~FrameOwner() { av_frame_free(&frame); }
};
struct PacketOwner {
    AVPacket* packet = av_packet_alloc();
    ~PacketOwner() { av_packet_free(&packet); }
};

QString libraryError(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromUtf8(text));
}

// Makes and opens an encoder with a stream of its own; `setUp` fills the codec's parameters.
template <class SetUp>
bool openEncoder(AVFormatContext* output, AVCodecID id, const char* name, SetUp setUp,
                 Encoder* encoder, QString* error) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) {
        *error = QStringLiteral("the installed libavcodec has no %1 encoder").arg(name);
        return false;
    }
    encoder->stream = avformat_new_stream(output, nullptr);
    encoder->context = avcodec_alloc_context3(codec);
    if (!encoder->stream || !encoder->context) {
        *error = QStringLiteral("out of memory making the %1 encoder").arg(name);
        return false;
    }
    // The parameters must be in place before avcodec_open2, which checks them and sets the encoder
    // up from them.
    setUp(encoder->context);
    // Such containers keep the codec's setup data in the file header instead of in the packets.
    // The encoder has to know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) {
        encoder->context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    int result = avcodec_open2(encoder->context, codec, nullptr);
    if (result >= 0) {
        // Copied only after opening, since opening fills in values such as the extradata that the
        // muxer needs for its header.
        result = avcodec_parameters_from_context(encoder->stream->codecpar, encoder->context);
    }
    if (result < 0) {
        *error = libraryError(name, result);
        return false;
    }
    // Only a wish: avformat_write_header may choose another time base for the stream, which is why
    // encode() rescales every packet.
    encoder->stream->time_base = encoder->context->time_base;
    return true;
}

// Sends `frame` (nullptr: the end) and writes every packet the encoder gives back.
bool encode(AVFormatContext* output, Encoder& encoder, AVFrame* frame, AVPacket* packet,
            QString* error) {
    int result = avcodec_send_frame(encoder.context, frame);
    while (result >= 0) {
        result = avcodec_receive_packet(encoder.context, packet);
        // Both are normal ends: EAGAIN means that the encoder wants another frame before it can
        // give a packet, EOF that it has been drained after the nullptr frame. One frame may
        // therefore yield no packet, one or several.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return true;
        }
        if (result < 0) {
            break;
        }
        // From encoder ticks to stream ticks: at 25 frames per second and a stream that counts
        // milliseconds, tick 5 becomes 200.
        av_packet_rescale_ts(packet, encoder.context->time_base, encoder.stream->time_base);
        packet->stream_index = encoder.stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, so the same packet
        // can serve the next round. It may hold data back until the other stream has caught up.
        result = av_interleaved_write_frame(output, packet);
    }
    *error = libraryError("encoding", result);
    return false;
}

// Frame `n`: the title on a blue ground, a ball crossing the picture and the second counted.
QImage drawFrame(const TeachingVideo& video, int n, int seconds) {
    QImage image(video.width, video.height, QImage::Format_RGB32);
    image.fill(QColor(40, 70, 140));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(video.height / 10);
    painter.setFont(font);
    painter.drawText(QRect(0, video.height / 12, video.width, video.height / 6), Qt::AlignCenter,
                     video.title);
    // The share of the whole length that has passed, from 0 to just below 1 on the last frame.
    const double t = static_cast<double>(n) / (video.framesPerSecond * seconds);
    const int radius = video.height / 10;
    // The centre stays one radius away from both edges. In a 320 by 240 picture the radius is 24,
    // so the ball starts at x = 24 and is at 24 + 136 = 160 halfway through.
    const int x = radius + static_cast<int>(t * (video.width - 2 * radius));
    painter.setBrush(QColor(250, 200, 60));
    painter.drawEllipse(QPoint(x, video.height * 3 / 5), radius, radius);
    // Counted from 1: at 25 frames per second, frames 0 to 24 show "1" and frame 25 shows "2".
    painter.drawText(QRect(0, video.height * 4 / 5, video.width, video.height / 6), Qt::AlignCenter,
                     QString::number(n / video.framesPerSecond + 1));
    // The sentence being spoken, under the title.
    const qint64 ms = static_cast<qint64>(n) * 1000 / video.framesPerSecond;
    // The shorter of the two lists sets the limit, so a caption without a span, or a span without
    // a caption, is passed over. Both ends of a span count as inside it.
    for (size_t i = 0; i < video.captionSpans.size() && i < size_t(video.captions.size()); ++i) {
        if (ms >= video.captionSpans[i].first && ms <= video.captionSpans[i].second) {
            font.setPixelSize(video.height / 16);
            painter.setFont(font);
            painter.drawText(QRect(4, video.height / 4, video.width - 8, video.height / 5),
                             Qt::AlignCenter | Qt::TextWordWrap, video.captions.at(int(i)));
        }
    }
    return image;
}

// Converts an RGB picture into the frame's Y, U and V planes (BT.601, limited range).
void fillYuv(const QImage& image, AVFrame* frame) {
    for (int y = 0; y < frame->height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Rows are found through linesize, not the width, because the library may pad each row.
        uint8_t* luma = frame->data[0] + y * frame->linesize[0];
        for (int x = 0; x < frame->width; ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            // The weights are in 256ths and add up to 220, and the 128 rounds. White gives (220 *
            // 255 + 128) >> 8 = 219, plus 16 is 235; black gives 16.
            luma[x] = static_cast<uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        }
    }
    // The colour planes have half the width and half the height. Each value comes from the top
    // left pixel of its 2 by 2 block, without averaging.
    for (int y = 0; y < frame->height / 2; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(2 * y));
        uint8_t* u = frame->data[1] + y * frame->linesize[1];
        uint8_t* v = frame->data[2] + y * frame->linesize[2];
        for (int x = 0; x < frame->width / 2; ++x) {
            const QRgb p = line[2 * x];
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            // The weights of each colour plane add up to zero, so any grey gives exactly 128, the
            // neutral value. Pure blue reaches 112 + 128 = 240 here.
            u[x] = static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
            v[x] = static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
    }
}

bool writeVideoFile(const QString& path, const TeachingVideo& video, QString* error) {
    OutputFile output;
    const QByteArray name = QFile::encodeName(path);
    const bool windowsMedia = video.form == VideoForm::WindowsMedia;
    // The container is named outright because the caller's path ends in ".part", from which the
    // library could not tell the format.
    int result = avformat_alloc_output_context2(&output.context, nullptr,
                                                windowsMedia ? "asf" : "rm", name.constData());
    if (result < 0 || !output.context) {
        *error = windowsMedia
                     ? QStringLiteral("the installed libavformat has no ASF (asf) muxer")
                     : QStringLiteral("the installed libavformat has no RealMedia (rm) muxer");
        return false;
    }
    const int fps = video.framesPerSecond;
    Encoder picture;
    const bool pictureOpen = openEncoder(
        output.context, windowsMedia ? AV_CODEC_ID_WMV2 : AV_CODEC_ID_RV20,
        windowsMedia ? "Windows Media Video 8 (wmv2)" : "RealVideo 2 (rv20)",
        [&](AVCodecContext* c) {
            c->width = video.width;
            c->height = video.height;
            // One tick per frame, so a frame's number is also its timestamp.
            c->time_base = AVRational{1, fps};
            c->framerate = AVRational{fps, 1};
            c->pix_fmt = AV_PIX_FMT_YUV420P;
            c->bit_rate = 400000;
            // At most one second's worth of frames from one key frame to the next.
            c->gop_size = fps;
        },
        &picture, error);
    if (!pictureOpen) {
        return false;
    }
    // A sound without a usable rate counts as none, and the tone takes its place.
    const bool given = !video.sound.empty() && video.soundRate > 0;
    const int kRate = given ? video.soundRate : 44100;
    Encoder sound;
    const bool soundOpen = openEncoder(
        output.context, windowsMedia ? AV_CODEC_ID_WMAV2 : AV_CODEC_ID_AC3,
        windowsMedia ? "Windows Media Audio 2 (wmav2)" : "AC-3 (ac3)",
        [&](AVCodecContext* c) {
            c->sample_fmt = AV_SAMPLE_FMT_FLTP;
            c->sample_rate = kRate;
            c->ch_layout = AV_CHANNEL_LAYOUT_MONO;
            c->bit_rate = windowsMedia ? 64000 : 96000;
            // One tick per sample, so the position in the sound is also the timestamp of a block.
            c->time_base = AVRational{1, kRate};
        },
        &sound, error);
    if (!soundOpen) {
        return false;
    }
    // The file is opened only after both encoders, so a missing codec is reported before anything
    // is created on disk. The header needs both streams with their parameters filled in.
    result = avio_open(&output.context->pb, name.constData(), AVIO_FLAG_WRITE);
    if (result >= 0) {
        result = avformat_write_header(output.context, nullptr);
    }
    if (result < 0) {
        *error = libraryError("writing the header", result);
        return false;
    }

    FrameOwner frame;
    frame.frame->format = AV_PIX_FMT_YUV420P;
    frame.frame->width = video.width;
    frame.frame->height = video.height;
    FrameOwner samples;
    samples.frame->format = AV_SAMPLE_FMT_FLTP;
    samples.frame->sample_rate = kRate;
    // The block length is the encoder's choice and is known only once it is open. The format,
    // sizes and layout must be set before av_frame_get_buffer, which works out the buffers from
    // them.
    samples.frame->nb_samples = sound.context->frame_size;
    av_channel_layout_copy(&samples.frame->ch_layout, &sound.context->ch_layout);
    PacketOwner packet;
    if (av_frame_get_buffer(frame.frame, 0) < 0 || av_frame_get_buffer(samples.frame, 0) < 0 ||
        !packet.packet) {
        *error = QStringLiteral("out of memory for the frames");
        return false;
    }

    // Frames and sound blocks in the order of their times, so the container interleaves them.
    const int seconds =
        given ? std::max<int>(video.seconds,
                              static_cast<int>((video.sound.size() + kRate - 1) / kRate))
              : video.seconds;
    // Both streams fill the same number of whole seconds. A given sound is rounded up so that its
    // end is not cut: 70000 samples at 22050 Hz need 4 seconds.
    const int frames = fps * seconds;
    const int64_t soundSamples = static_cast<int64_t>(kRate) * seconds;
    int n = 0;
    int64_t sample = 0;
    while (n < frames || sample < soundSamples) {
        // The stream with the earlier time goes next, and the picture wins a tie. At 25 frames per
        // second and 44100 Hz with blocks of 1536 samples, the order is frame 0, the blocks at 0
        // and 35 ms, then frame 1 at 40 ms.
        const bool pictureNext = n < frames && (sample >= soundSamples ||
                                                av_compare_ts(n, picture.context->time_base, sample,
                                                              sound.context->time_base) <= 0);
        if (pictureNext) {
            // The encoder may still hold a reference to the picture sent before. This gives the
            // frame a buffer of its own in that case, so that drawing does not change a picture
            // still in use.
            if (av_frame_make_writable(frame.frame) < 0) {
                *error = QStringLiteral("out of memory for a frame");
                return false;
            }
            fillYuv(drawFrame(video, n, seconds), frame.frame);
            frame.frame->pts = n++;
            if (!encode(output.context, picture, frame.frame, packet.packet, error)) {
                return false;
            }
            continue;
        }
        if (av_frame_make_writable(samples.frame) < 0) {
            *error = QStringLiteral("out of memory for the sound");
            return false;
        }
        // The given sound (silence after it), or a 440 Hz tone that fades in and out over the
        // first and last tenth of a second.
        auto* out = reinterpret_cast<float*>(samples.frame->data[0]);
        // Blocks are sent whole, so the last one may run past the end of the sound; the samples
        // beyond it are zero.
        for (int i = 0; i < samples.frame->nb_samples; ++i) {
            const int64_t s = sample + i;
            if (given) {
                out[i] = s < static_cast<int64_t>(video.sound.size())
                             ? static_cast<float>(video.sound[size_t(s)] / 32768.0)
                             : 0.0f;
                continue;
            }
            // The smallest of the three wins. At 44100 Hz the ramp is 4410 samples long, so sample
            // 2205 has a gain of 0.5 and the tone peaks there at 0.125 instead of 0.25.
            const double fade =
                std::min({1.0, s / (kRate * 0.1), (soundSamples - s) / (kRate * 0.1)});
            out[i] = s < soundSamples
                         ? static_cast<float>(0.25 * std::max(0.0, fade) *
                                              std::sin(2 * std::numbers::pi * 440.0 * s / kRate))
                         : 0.0f;
        }
        samples.frame->pts = sample;
        sample += samples.frame->nb_samples;
        if (!encode(output.context, sound, samples.frame, packet.packet, error)) {
            return false;
        }
    }
    // Encoders may keep frames back, so both are told of the end and emptied here. This has to
    // come before the trailer, after which no packet can be written.
    if (!encode(output.context, picture, nullptr, packet.packet, error) ||
        !encode(output.context, sound, nullptr, packet.packet, error)) {
        return false;
    }
    result = av_write_trailer(output.context);
    if (result < 0) {
        *error = libraryError("writing the trailer", result);
        return false;
    }
    return true;
}

}  // namespace

bool writeTeachingVideo(const QString& path, const TeachingVideo& video, QString* error) {
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    // On return the inner function's owners have closed the file, so it can be removed or renamed
    // on platforms that refuse this for open files.
    if (!writeVideoFile(partial, video, error)) {
        QFile::remove(partial);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old one must go first. It is kept
    // until the new one has been written, so a failed encoding leaves it untouched.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace sample
