import QtQuick
import QtQuick.Layouts
import "../../components"
import ".."

ScreenLoader {
    id: screen

    component Cards: RowLayout {
        anchors { fill: parent; rightMargin: Theme.gap }
        spacing: Theme.margin
    }

    Notebook {
        model: screen.model
        icon: "trophy"
        tabs: [
            Tab { model: screen.model.XieZuoToggle },
            Tab { model: screen.model.MeiShuToggle },
            Tab { model: screen.model.YinYueToggle },
            Tab { model: screen.model.YouXiToggle },
            Tab { model: screen.model.QiTaToggle }
        ]

        TabPage {
            model: screen.model.XieZuoFenYe

            Cards {
                ActivityCard { model: screen.model.XieZuoFenYe.DuanPianXiaoShuoBiSai; icon: "writing" }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1

                    TapedScene {
                        anchors.centerIn: parent
                        width: Theme.px(720)
                        sprite: "Animation/YongDianNaoXieZuo_1"
                    }
                }
            }
        }
        TabPage {
            model: screen.model.MeiShuFenYe

            Cards {
                ActivityCard { model: screen.model.MeiShuFenYe.ChaHuaBiSai; icon: "art"; tint: Theme.bubble }
                ActivityCard { model: screen.model.MeiShuFenYe.NianDuManHuaJia; icon: "medal"; tint: Theme.note }
            }
        }
        TabPage {
            model: screen.model.YinYueFenYe

            Cards {
                ActivityCard { model: screen.model.YinYueFenYe.YinYueBiSai; icon: "music"; tint: Theme.lilac }
                ActivityCard { model: screen.model.YinYueFenYe.NianDuYinYueXinXing; icon: "medal"; tint: Theme.note }
            }
        }
        TabPage {
            model: screen.model.YouXiFenYe

            Cards {
                ActivityCard { model: screen.model.YouXiFenYe.YouXiZhiZuoBiSai; icon: "gamepad"; tint: Theme.sky }
                ActivityCard { model: screen.model.YouXiFenYe.NianDuYouXiXinXing; icon: "medal"; tint: Theme.note }
            }
        }
        TabPage {
            model: screen.model.QiTaFenYe

            Cards {
                ActivityCard {
                    model: screen.model.QiTaFenYe.WaiMaiDaZhe
                    icon: "takeout"
                    tint: Theme.bubble

                    Grid {
                        anchors.centerIn: parent
                        columns: 3
                        spacing: Theme.px(32)

                        Repeater {
                            model: ["meal", "buns", "cola", "tea", "melon", "takeout"]

                            Icon {
                                required property string modelData

                                name: modelData
                                size: 144
                            }
                        }
                    }
                }
                ActivityCard {
                    model: screen.model.QiTaFenYe.LvYouDaZhe
                    icon: "travel"
                    tint: Theme.sky

                    TapedScene { anchors.centerIn: parent; width: Theme.px(520); sprite: "Animation/LvYou_1" }
                }
            }
        }
    }
}
