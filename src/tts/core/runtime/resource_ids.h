// The identifier of every sub-resource of a speech pack, shared by the engine and the pack writer.
// Stored packs depend on each of them.
#pragma once

#include <array>
#include <cstdint>

namespace tts {

struct res_id {
  std::array<uint8_t, 16> bytes{};

  constexpr res_id() = default;

  // From 32 hexadecimal digits, in the order of the bytes in a file.
  constexpr explicit res_id(const char (&digits)[33]) {
    for (int i = 0; i < 32; ++i) {
      const int value = digits[i] <= '9' ? digits[i] - '0' : digits[i] - 'a' + 10;
      bytes[i / 2] = static_cast<uint8_t>(bytes[i / 2] << 4 | value);
    }
  }

  bool operator==(const res_id&) const = default;
};

constexpr bool pack_id_equal(const res_id& a, const res_id& b) { return a == b; }

// The checksums of the other sub-resources (pack_directory.h).
inline constexpr res_id pack_checksums_id("99f126f562d228e523daa269ba1c0758");

// By user mode.
inline constexpr res_id mode_rule_set_ids[] = {
    res_id("fa1a228116a3f440826cf2aec87fe800"), res_id("8c312e53733d634c9d324832ae49c93e"),
    res_id("1aaa10dabad39147a51dc883ed12b160"), res_id("fa1a228116a3f440826cf2aec87fe800"),
    res_id("2cdaf9de8ff34d4b8e4abffd2d0543ab")};
inline constexpr res_id mode_domain_dictionary_ids[] = {
    res_id("8b2a7e7c7657f1468fd6a0bfdd49d3c6"), res_id("9a61554adfc99a498260274128630c73"),
    res_id("f16ab1ce54d6864da7b12c0942debaf8"), res_id("f51e7fec630c1246986c1c4a94575a18"),
    res_id("ca0c032a73dea74d840c614ef34e93ba")};
inline constexpr res_id fixed_domain_dictionary_id("bebc83cb49e54948be6b12f4c1a50d6c");

// The built-in voices 1 to 25, then the user-defined voice.
inline constexpr res_id voice_ids[] = {
    res_id("1251177bd7c90b4f92965e7454fed00d"), res_id("361f3c0027bca2489cf3279ff8d3bb0d"),
    res_id("8da5ccd45f74ea4b8f51428e4ca7bac6"), res_id("bcd4e8a90a3b54468539ce51e40637a2"),
    res_id("1cb11dcd1804fb4a97f115aa5ffa8cd7"), res_id("9aeecd143092a748b8112a4660e00e59"),
    res_id("adc382c5eed94f49849e21cba8823fb9"), res_id("522c3377f7ac4041845165711a75657f"),
    res_id("515f686ebf716f418f3ac4a79817a371"), res_id("a504e46384fa2745ab17bfea0588d876"),
    res_id("635a57b9428cf64da6b8bb037f29b64b"), res_id("f56aa9d4a611d34a91e33f80cf4af96b"),
    res_id("36cb44ec7b1e86458021ef415b505de3"), res_id("17d02297a9960a40b3f9fc6a4f0dd5ca"),
    res_id("55df5efab67103478c016e22125f848b"), res_id("46741df3c58d534085f269bb41b0302a"),
    res_id("8efe394458d41a48b8adb1f0f64534c4"), res_id("6869897f8f29874e938df53b15ea6042"),
    res_id("f575b670c6cba345bd9bc90429a12bc9"), res_id("5f6b9eb665354d47b67124e5c900a8a2"),
    res_id("34d43485d387e267a6c527e9507a3c50"), res_id("da631f954d9f894d78b9b7431e2e3579"),
    res_id("bfa6be3a41a08e4598a589a46459e1d9"), res_id("4c355b904e2df9459b301faabdb2f93b"),
    res_id("9f6c923fe1e5e8429cb9c75fd798c8b9"), res_id("b09b58076e452a4a965d627bc831f840")};
inline constexpr const res_id& user_voice_id = voice_ids[25];
inline constexpr res_id voice_selector_id("549bddb68dbe7040bcad9b1078c4e0fb");

// Inside a voice.
inline constexpr res_id voice_catalogue_id("868bd4fee3008f1f10fe50db2cf7f179");
inline constexpr res_id voice_kind_5_marker_id("a75954b21a84e670039df3a1124f4ca6");
inline constexpr res_id voice_all_kinds_marker_id("b6f0533cd2e42b07dc8ecb6bde08b599");
inline constexpr res_id voice_paraflt_id("b1c3464ae1c97ebb60d8d23ccbb92cf1");
inline constexpr res_id variant_tables_marker_id("773c64d0b58c8a31b7744635614b29cb");
inline constexpr res_id voice_front_end_ids[] = {res_id("7bec619ded97b6b2ff3653ed9f5bcd56"),
                                                 res_id("3d3468b6a8b1b19df21f5b32a6f8470b")};
inline constexpr res_id module_stream_ids[] = {
    res_id("3a8e0307299ef2f50b871ff9dfe311de"), res_id("9806323bf1ef14fa44a38f5a03e17176"),
    res_id("520e9359d663af5fe87040037e377648"), res_id("22879d29feac216bdffa388b794d35d8"),
    res_id("c1d3fda411b3354b6a31697807609a3b")};

// Code tables.
inline constexpr res_id unicode_table_ids[] = {
    res_id("9856e607d980170d49c21c6e20988bcc"), res_id("68ae85050142244d810e744eb162eb87"),
    res_id("deb84a0206cfbec2792e17ef3480422e"), res_id("1280378e37d59c918a31de9a78c312a9"),
    res_id("18bda40aff1cea6fb4dd8e5b53cf961c"), res_id("184eb637bbb6808ccbcbaa755d98f688")};
inline constexpr res_id variant_unicode_table_ids[] = {
    res_id("091960b1f47d472fc18c7f5e0275ffaa"), res_id("fc88383214b45909d1f739a56bfcae4e"),
    res_id("4486d3ffee0b0d00300fe0b0e43923dd"), res_id("c88dd97c83a95e388abe94e587faaff0"),
    res_id("6f201df00a69eeaba36fa94134bea28a"), res_id("918ece3856a193bd5c58e995c4b92359")};
inline constexpr res_id fallback_unicode_table_id("cbee0efda70b1ad537bf36c8fdf8fded");
inline constexpr res_id gbk_two_byte_table_id("3c68be02f43d04f5b6b9cc6d574336f3");
inline constexpr res_id gbk_four_byte_table_id("d2ed56e0a1ce3009b854f9fab208cda9");
inline constexpr res_id big5_two_byte_table_id("16817e0fe8370e79c11c092fefaba2fe");
inline constexpr res_id big5_extra_table_id("52fb49de13ebf09a51e5967ae945544e");

// The normaliser.
inline constexpr res_id english_rule_set_id("6d0e93b7c2f54a41a87b15d9e04c3f62");

// Chinese analysis.
inline constexpr res_id mandarin_table_id("6a23ae1dc273d345bb04a780116bcdad");
inline constexpr res_id cantonese_table_id("07d8bede53b71d408742a2a8d3c63b0c");
inline constexpr res_id word_grammar_id("495f0041e2a97f4d83e6b916278a1114");
inline constexpr res_id mandarin_polyphones_id("ec0ee9c70055ed458df5186c33183903");
inline constexpr res_id cantonese_polyphones_id("e1cc8046a1d84c458fc72f223b0c1383");
inline constexpr res_id chinese_pos_model_id("0186d1bb3349457f8329dae3935fa022");
inline constexpr res_id prosodic_word_model_id("af45f3ece6994379913dda653acb9fc2");

// Chinese analysis, inside a voice's pack. Recorded prompts are an index and the data behind it.
inline constexpr res_id cantonese_marker_id("74d028a712366f408277134ceb5e4089");

struct prompt_ids {
  res_id index;
  res_id data;
};
inline constexpr prompt_ids syllable_prompt_ids{res_id("37ec062e3321344fac4468e2bc222fea"),
                                                res_id("1c4856a9019ab648a7df24cecab5fcd3")};
inline constexpr prompt_ids sentence_prompt_ids{res_id("e5f3bc8cb937d94e9c443309f8d33acb"),
                                                res_id("a2c9c252a164454ebfa7b456c1f99f63")};
inline constexpr prompt_ids pattern_prompt_ids[] = {
    {res_id("ce2e90985ab26c488cc8717e76a1aeb1"), res_id("0292f2a943d5a04a813dbf07bfed279e")},
    {res_id("98ecf88caba77347aeb310349ed205c5"), res_id("579b90094f74624aae3aff410367ac4e")},
    {res_id("511664da89645c449c18191aefdcc874"), res_id("c6567c3d31c97e43800a33a1bf77c6b5")},
    {res_id("086c3a6466ec344c81bd100c7085bb2d"), res_id("b8471afe6514a049a514a2aa9b9df74f")}};

// Chinese prosody.
inline constexpr res_id chinese_phrase_model_id("0600ef42898d408fb6207bf5c269806a");
inline constexpr res_id chinese_phrase_companion_id("3ad2e3217d3e45f5b526f4ad1e315dda");
inline constexpr res_id mode_tagger_model_ids[] = {
    res_id("ba3d32d3ac4544719d461dcbb2d58d64"), res_id("40e2e923d3d54e9aa72657c7ea03b039"),
    res_id("b94f537b304b4e27b6df0780fd942384"), res_id("a3454a838c8647ba94b6445414385ccb"),
    res_id("a47e8a9eb8bc42af9bfccdd86acecaf9")};

// English analysis.
inline constexpr res_id english_index_id("53558b4b88fbaf41abfb20a87409471f");
inline constexpr res_id english_entry_data_id("817edd6d3f6faa4791da22b580486cbb");
inline constexpr res_id english_word_list_id("71547f4cf7077844a006725c3fd3da29");
inline constexpr res_id letter_context_rules_id("ff193b7860f70044a22eb375cdd86de1");
inline constexpr res_id english_pos_model_id("11c6658f59c22f4cb3b7f18d780b13f8");
inline constexpr res_id english_boundary_rules_id("6b95877062503b41b4f4c4147affd1aa");
inline constexpr res_id english_phrase_model_id("35fac0d9558fc64581de9376877af5b6");
inline constexpr res_id english_phrase_words_id("2f4287d7ae9ef34384ea93698573e1d2");
inline constexpr res_id english_phrase_companion_id("2a03bd89c7b0d0448096039901093589");
inline constexpr res_id accent_forest_id("7eca263866f1b744b316031782b36a9a");
inline constexpr res_id accent_tree_id("a180a8223fb1b24c9c60c6c364400a31");
inline constexpr res_id stress_tree_id("22afdef0e6350c449e79a0a739ad48c3");

// From a to z.
inline constexpr res_id letter_tree_ids[] = {
    res_id("f4d890adf952f248ac6b3fbab38a1e65"), res_id("c761d0f83539a94794abbc6a5a75330a"),
    res_id("c0298310b2d10a489feb959bf2355be2"), res_id("d990343bdef684469a3fddc04f112e6d"),
    res_id("c6451eddfb4db7448de69c20cc14bb12"), res_id("ecbd874741a90b45a2d7e192e690a5fc"),
    res_id("6d6fbf35f58fdd4ba2397c0f3ced9696"), res_id("4169c459ce3f824cb500b516725759c8"),
    res_id("86921a7a6b210c4c9a38d73f7dfcd1b0"), res_id("361b05e474d78e42a44fe3c3562ab862"),
    res_id("7a49ca84262c064eba7371452df67b6e"), res_id("cfadff2b5905d944b1ce0e07154b5b97"),
    res_id("863f227964cb5449b4d561f9d6a2b212"), res_id("f0d4e4420a4a76429e35281d3ff53cfc"),
    res_id("2f06b90f962d334f90e6e776336ae020"), res_id("b09e419120b209449dc2e31a27265e8c"),
    res_id("f6076aa49211c34c91f3b447912b196b"), res_id("a31a5b4ca5c79b479db43b26bb71f017"),
    res_id("e141c93c3eec1d47acf8b2441cc36768"), res_id("236baaa05b90d848aca73f0d0404f5a7"),
    res_id("d553213039d84048b7ba8f1f5ae0d1c7"), res_id("ee959aedfe140b48b7189f6c9c9dc696"),
    res_id("78620a16ea8dcf4aa43fe56882589f99"), res_id("dca1909dab02404886ae3f5aec2c9c87"),
    res_id("11787b4d63fa354f95c3f37e4d97eb45"), res_id("c54d5de0c267c84fbeb469a916f91615")};

// English analysis, inside a voice's pack.
inline constexpr res_id english_voice_data_id("8c55f9f22c4c2643b483723430b30cb1");
inline constexpr prompt_ids english_prompt_ids{res_id("90ac568d6b8974113855c49237aa8c91"),
                                               res_id("3796ef64c3b0334890a657ab622c3f40")};

}  // namespace tts
