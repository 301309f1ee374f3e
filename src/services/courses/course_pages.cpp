/*
 * Supplies the row and the page from which both course screens are built. A row keeps only the
 * course's id and looks up the player's record at each use, so a redraw shows the latest purchase
 * and progress. A page picks its name and label by the position of its type.
 */
#include "services/courses/course_pages.h"

#include "core/tables/game_config.h"
#include "core/tables/images_data.h"
#include "core/tables/localization_data.h"
#include "core/tables/text_rows/game_ui.h"
#include "services/courses/course_catalogue.h"

namespace oneroom {

namespace {

// By KeChengType.
constexpr std::array kPageNames = {"BianCheng", "MeiShu", "YinYue", "ZongHe"};
// The order must match KeChengType, not the tabs: CoursePages puts ZongHe first, yet its label
// stands last here.
constexpr std::array kPageLabels = {game_ui::kProgrammingAttribute, game_ui::kArtAttribute, game_ui::kMusicAttribute,
                                    game_ui::kGeneralCoursesTab};

}  // namespace

CourseRow::CourseRow(int id)
    : Row(std::to_string(id)),
      id_(id),
      Image(this, "Image", ImagesData::KeChengImageDic[GameConfig::KeChengConfig.GetDataByIdAndName(id, "ziyuan")]),
      NameText(this, "NameText", NameIn(LocalizationData::Game_KeCheng_Name_csv, id)) {}

KeChengData& CourseRow::course() const { return KeChengManager::RecordOf(id_); }

std::string CourseRow::RequirementsAndGains() const {
  return GameUi(game_ui::kRequirements) + course().XueXiYaoQiu() + '\n' + GameUi(game_ui::kGains) +
         course().ShuXingTiGao();
}

CoursePage::CoursePage(ui::Element* screen, TabBar& bar, KeChengType type)
    : TabPage(screen, bar, kPageNames[IndexOf(type)], GameUi(kPageLabels[IndexOf(type)])), type(type) {}

}  // namespace oneroom
