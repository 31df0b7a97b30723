// The benchmark's input: a 1,000-character biography in simplified Chinese, as a player types it.
#pragma once

#include <string>

namespace zuvikan_bench {

inline std::u16string Biography() {
  const std::u16string paragraph =
      u"织田信长，日本战国时代尾张国的大名，生于天文三年，幼名吉法师。少年时行为放荡，被人称为"
      u"尾张的大傻瓜。继承家督之后，他统一尾张，在桶狭间之战中以少胜多，击败今川义元，从此名震"
      u"天下。其后与德川家康结盟，攻取美浓，移居岐阜城，提出天下布武的口号。永禄十一年拥立足利"
      u"义昭进入京都，不久又将其放逐，结束了室町幕府。他重视商业，推行乐市乐座，废除关所，大量"
      u"使用火枪，在长篠之战中大破武田军。晚年修筑安土城，势力遍及近畿与北陆。天正十年，在京都"
      u"本能寺遭家臣明智光秀谋反，自尽而死，享年四十九岁。\r\n";
  std::u16string text;
  while (text.size() < 1000) text += paragraph;
  text.resize(1000);
  return text;
}

}  // namespace zuvikan_bench
