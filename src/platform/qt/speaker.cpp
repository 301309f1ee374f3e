#include "platform/qt/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace oneroom::qt {
namespace {

QUrl UrlOf(const std::filesystem::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file)); }

}  // namespace

void Speaker::Play(const Path& file, float volume, bool loop) {
  if (file.extension() == ".ogg") {
    PlayMusic(file, volume, loop);
  } else {
    PlayEffect(file, volume, loop);
  }
}

void Speaker::SetVolume(const Path& file, float volume) {
  if (music_ && music_->file == file) music_->output.setVolume(volume);
  if (const auto effect = effects_.find(file); effect != effects_.end()) effect->second.setVolume(volume);
}

void Speaker::Stop(const Path& file) {
  if (music_ && music_->file == file) music_->player.stop();
  if (const auto effect = effects_.find(file); effect != effects_.end()) effect->second.stop();
}

void Speaker::PlayMusic(const Path& file, float volume, bool loop) {
  if (!music_) {
    music_ = std::make_unique<Music>();
    music_->player.setAudioOutput(&music_->output);
    const auto report_end = [this](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::EndOfMedia) on_ended_(Path(music_->file));
    };
    // Queued, because the answer is to start the next piece on this same player.
    QObject::connect(&music_->player, &QMediaPlayer::mediaStatusChanged, &music_->player, report_end,
                     Qt::QueuedConnection);
  }
  music_->file = file;
  music_->output.setVolume(volume);
  music_->player.stop();
  music_->player.setSource(UrlOf(file));
  music_->player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
  music_->player.play();
}

void Speaker::PlayEffect(const Path& file, float volume, bool loop) {
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  QSoundEffect& effect = effects_[file];
  if (effect.source().isEmpty()) effect.setSource(UrlOf(file));
  effect.setVolume(volume);
  effect.setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
  effect.play();
}

}  // namespace oneroom::qt
