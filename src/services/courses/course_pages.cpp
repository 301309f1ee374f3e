#include "services/courses/course_pages.h"

#include "core/tables/game_config.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/wording.h"
#include "services/courses/course_catalogue.h"

namespace oneroom {
namespace {

// Rows of Game_UI.
constexpr int kRequirements = 1001;

// By KeChengType.
constexpr std::array kPageNames = {"BianCheng", "MeiShu", "YinYue", "ZongHe"};
constexpr std::array kPageLabels = {203, 204, 206, 23002};

}  // namespace

CourseRow::CourseRow(int id)
    : Row(std::to_string(id)),
      id_(id),
      Image(this, "Image", ImagesData::KeChengImageDic[GameConfig::KeChengConfig.GetDataByIdAndName(id, "ziyuan")]),
      NameText(this, "NameText", NameIn(LocalizationData::Game_KeCheng_Name_csv, id)) {}

KeChengData& CourseRow::course() const { return KeChengManager::RecordOf(id_); }

std::string CourseRow::RequirementsAndGains() const {
  return GameUi(kRequirements) + course().XueXiYaoQiu() + '\n' + GameUi(label::kGains) + course().ShuXingTiGao();
}

CoursePage::CoursePage(ui::Element* screen, TabBar& bar, KeChengType type)
    : TabPage(screen, bar, kPageNames[IndexOf(type)], GameUi(kPageLabels[IndexOf(type)])), type(type) {}

}  // namespace oneroom
