#pragma once

#include <array>
#include <string>
#include <string_view>

// The weekly lottery.
namespace oneroom::lottery {

inline constexpr int MeiZhuCaiPiaoMoney = 50;  // the price of a ticket
inline constexpr int MaxGouMaiCiShu = 20;      // the most tickets for one draw

// The first, second and third prize: the money, and how many of a ticket's digits must pair with drawn ones.
inline constexpr std::array JiangJin = {50000, 1500, 150};
inline constexpr std::array ShuZiYiYang = {5, 4, 3};

bool IsTicket(std::string_view text);  // digits alone, and enough of them
std::string ShengChengXuNiShuJu();     // a random ticket
int MaxGouMaiShu();                    // how many more the player can buy
std::string GetDangQianKaiJiangNum();  // the digits last drawn

void KaiJiang();  // draws new digits, then pays and discards the player's tickets

}  // namespace oneroom::lottery
