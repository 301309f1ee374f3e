import QtQuick
import "../components"

ScreenLoader {
    id: screen

    Notebook {
        model: screen.model
        icon: "help"
        tabs: [
            Tab { model: screen.model.CaoZuoToggle },
            Tab { model: screen.model.ShuZhiToggle }
        ]

        HelpTopics { model: screen.model.CaoZuoShuoMingText }
        HelpTopics { model: screen.model.ShuZhiShuoMingText }
    }
}
