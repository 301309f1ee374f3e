#include "platform/qt/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace oneroom::qt {

Speaker::Speaker(const std::function<void(const Path&)>& on_ended)
    : music_([this, on_ended](const Path& file) { QMetaObject::invokeMethod(&home_, [=] { on_ended(file); }); }) {}

void Speaker::Play(const Path& file, float volume, bool loop) {
  if (file.extension() != ".ogg") return PlayEffect(file, volume, loop);
  piece_ = file;
  music_.SetVolume(volume);
  music_.Play(file, loop);
}

void Speaker::SetVolume(const Path& file, float volume) {
  if (file == piece_) music_.SetVolume(volume);
  if (const auto effect = effects_.find(file); effect != effects_.end()) effect->second.setVolume(volume);
}

void Speaker::Stop(const Path& file) {
  if (file == piece_) music_.Stop();
  if (const auto effect = effects_.find(file); effect != effects_.end()) effect->second.stop();
}

void Speaker::PlayEffect(const Path& file, float volume, bool loop) {
  if (QMediaDevices::defaultAudioOutput().isNull()) return;
  QSoundEffect& effect = effects_[file];
  if (effect.source().isEmpty()) effect.setSource(QUrl::fromLocalFile(QString::fromStdString(file)));
  effect.setVolume(volume);
  effect.setLoopCount(loop ? static_cast<int>(QSoundEffect::Infinite) : 1);
  effect.play();
}

}  // namespace oneroom::qt
