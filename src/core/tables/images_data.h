#pragma once

#include "platform/sprites.h"

namespace oneroom {

// The pictures that the tables name, listed by the start-up screen.
struct ImagesData {
  static inline SpriteFolder FoodImageDic{"Food"};
  static inline SpriteFolder KeChengImageDic{"KeCheng"};  // courses
  static inline SpriteFolder BuffImageDic{"Buff"};
  static inline SpriteFolder RenWuImageDic{"RenWu"};                // portraits
  static inline SpriteFolder HuiHuaJieGaoImageDic{"HuiHuaJieGao"};  // painting commissions
  static inline SpriteFolder YinYueJieGaoImageDic{"YinYueJieGao"};  // music commissions
  static inline SpriteFolder ZhaoPianImageDic{"ZhaoPian"};          // photos in chats
  static inline SpriteFolder JieJuImageDic{"JieJu"};                // endings
};

}  // namespace oneroom
