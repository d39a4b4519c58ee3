// Settings inside an instance. Nothing stores them centrally: setting one tells every listener,
// and each component keeps its own copy of those that concern it.
#pragma once

#include <cstdint>
#include <string_view>

#include "gbk_literal.h"
#include "tts/core/runtime/context.h"

namespace tts {

// A parameter is its name's address, not its text.
struct param_name {
  std::string_view text;
};

namespace param {

inline constexpr param_name coarse_segmentation{"TTS 粗切分"_gbk};
inline constexpr param_name english_word_mode{"TTS 英文单词发音方式"_gbk};
inline constexpr param_name user_mode{"TTS 控制用户模式"_gbk};
inline constexpr param_name english_zero_reading{"TTS 英文号码0读法"_gbk};
inline constexpr param_name hong_kong_rules{"TTS 香港规则"_gbk};
inline constexpr param_name taiwan_text_rules{"TTS 台湾文本规则"_gbk};
inline constexpr param_name taiwan_rules{"TTS 台湾规则"_gbk};
inline constexpr param_name sound_effect{"TTS 音效模式"_gbk};
inline constexpr param_name prosody_marks{"TTS 指定韵律"_gbk};
inline constexpr param_name disable_l3{"TTS 禁用 L3"_gbk};
inline constexpr param_name speaking_style{"TTS 发音风格"_gbk};
inline constexpr param_name reading_form{"TTS 读音观察形式"_gbk};
inline constexpr param_name output_speech{"TTS 输出语音"_gbk};
inline constexpr param_name chinese_one_reading{"TTS 汉语号码1读法"_gbk};
inline constexpr param_name digit_strategy{"TTS 数字处理策略"_gbk};
inline constexpr param_name name_reading{"TTS 姓名读法"_gbk};
inline constexpr param_name person_text{"TTS 人名文本"_gbk};
inline constexpr param_name read_punctuation{"TTS 朗读标点"_gbk};
inline constexpr param_name pinyin_input{"TTS 汉语拼音输入识别"_gbk};
inline constexpr param_name prompt_tones{"TTS 使用提示音"_gbk};
inline constexpr param_name run_state{"TTS 状态"_gbk};  // 1 running, 0 stop.
inline constexpr param_name volume{"音量"_gbk};
inline constexpr param_name text_range{"文本范围"_gbk};
inline constexpr param_name input_text_type{"输入文本输入文本类型"_gbk};

// The value points to the voice's res_id.
inline constexpr param_name voice{"TTS 发音人"_gbk};
inline constexpr param_name chinese_voice{"TTS 中文发音人"_gbk};
inline constexpr param_name english_voice{"TTS 英文发音人"_gbk};

// The value points to one of the language_codes.
inline constexpr param_name language{"语种"_gbk};
inline constexpr param_name internal_language{"内部使用语种"_gbk};

// Reserved: nothing sets or reads them.
inline constexpr param_name background_sound{"TTS 使用背景音"_gbk};
inline constexpr param_name text_annotation{"TTS 文本标注"_gbk};
inline constexpr param_name voice_change{"TTS Voice Change 发音人"_gbk};
inline constexpr param_name chinese_voice_change{"TTS Voice Change 中文发音人"_gbk};
inline constexpr param_name english_voice_change{"TTS Voice Change 英文发音人"_gbk};

}  // namespace param

constexpr uint64_t param_on = UINT64_MAX;

// User mode 3 has a domain dictionary of its own, and is mode 0 in everything else.
constexpr uint8_t plain_user_mode(uint64_t mode) {
  return mode == 3 ? 0 : static_cast<uint8_t>(mode);
}

struct language_code {
  uint8_t language;  // One of the values below.
  uint8_t chinese_switch;
  uint8_t english_switch;

  bool operator==(const language_code&) const = default;

  static constexpr uint8_t chinese = 0;
  static constexpr uint8_t english = 1;
  static constexpr uint8_t automatic = 0xFF;
};
inline constexpr language_code language_codes[] = {{0xFF, 1, 1}, {0, 1, 1}, {1, 1, 1}, {1, 1, 2}};

template <typename T>
uint64_t param_from_pointer(T* pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}

template <typename T>
T* param_to_pointer(uint64_t value) {
  return reinterpret_cast<T*>(static_cast<uintptr_t>(value));  // NOLINT(performance-no-int-to-ptr)
}

// A listener reports a failure through the context, and may itself set parameters.
using param_callback = void (*)(tts_context& ctx, void* owner, const param_name* name,
                                uint64_t value);

struct param_listener {
  param_callback callback;
  void* owner;
  param_listener* next;
};

struct param_list {
  param_listener* front = nullptr;
};

// Listeners are called newest first, and removed newest first too: components must end in the
// reverse order of their creation. Null, and a failed context, without room.
param_listener* param_add_listener(tts_context& ctx, param_list& list, param_callback callback,
                                   void* owner);
void param_remove_listener(tts_context& ctx, param_list& list);

// Stops after a listener that leaves the context failed.
void param_set(tts_context& ctx, param_list& list, const param_name* name, uint64_t value);

}  // namespace tts
