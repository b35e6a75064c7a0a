/*
 * Holds fixed sample study material (lessons, word lists, phrases, tips and dictionary entry
 * texts) and the small text functions that link it. Each table is built on the first call of its
 * function and handed out by const reference. A stored sentence carries markers: plainEnglish
 * strips them, wordsOf splits the text into words, and dictionaryForm or lumenoHeadword gives the
 * spelling under which a word list may have its row. The tables are tied together by spelling
 * alone, so a word added to a sentence may also need a row in a word list or a base form.
 */
#include "sample/content.h"

#include <QHash>
#include <QRegularExpression>

namespace sample {

// Lesson numbers start again at 1 in each book, so a lesson is known only by its book and lesson
// numbers together. A ☆ directly follows the word it marks, before any punctuation. The mark
// belongs to the place and not to the word: in book 1, lesson 3, bag is marked in the first
// sentence and bare in the next. Lesson 2 of that book has a title but no sentences, so code that
// walks the lessons must cope with an empty list.
const std::vector<LumenoBook>& lumenoBooks() {
    // A local static is built once, even when threads race for it, and lives until the program
    // ends, so callers may keep references into it. The third value of a sentence is its note.
    // Only book 2, lesson 2 gives it, with a leading space each time, so a note is absent when
    // nothing but that space is there.
    static const std::vector<LumenoBook> books = {
        {1,
         {
             {1,
              "Lesson 1 A new friend 新朋友",
              {
                  {"Hello, my name is Anna.", "你好，我叫安娜。"},
                  {"I am a new☆ student☆ here.", "我是这里的新学生。"},
                  {"What is your name?", "你叫什么名字？"},
                  {"My name is Tom.", "我叫汤姆。"},
                  {"Nice to meet☆ you, Tom.", "很高兴认识你，汤姆。"},
              }},
             {2, "Lesson 2 Exercises 练习", {}},
             {3,
              "Lesson 3 The red bag 红色的包",
              {
                  {"Is this your bag☆?", "这是你的包吗？"},
                  {"No, it is not my bag.", "不，这不是我的包。"},
                  {"My bag is red☆.", "我的包是红色的。"},
                  {"This bag is blue☆.", "这个包是蓝色的。"},
                  {"Thank☆ you very much.", "非常感谢你。"},
              }},
         }},
        {2,
         {
             {1,
              "Lesson 1 A busy morning 忙碌的早晨",
              {
                  {"I get☆ up☆ at seven every morning☆.", "我每天早上七点起床。"},
                  {"Then I have a quick☆ breakfast☆.", "然后我很快地吃早饭。"},
                  {"The bus comes at half past seven.", "公共汽车七点半来。"},
                  {"Today it was late☆ again.", "今天它又晚了。"},
                  {"I walked to the office☆ in the rain☆.", "我冒雨走到了办公室。"},
              }},
             {2,
              "Lesson 2 A letter from home 家书",
              {
                  // Long enough to scroll in every layout of the full-text window, with notes
                  // stored as " " (none) and as " text".
                  {"Yesterday I got a letter☆ from my mother.", "昨天我收到了妈妈的一封信。", " "},
                  {"She lives in a small town☆ by the sea.", "她住在海边的一个小镇上。",
                   " town 指小镇，比 city 小。"},
                  {"Her garden☆ is full of flowers now.", "她的花园现在开满了花。", " "},
                  {"She wants me to visit☆ her in summer.", "她希望我夏天去看她。", " "},
                  // Found through the ending rules only (looks, photos, quickly), with the
                  // phrase "look at" on the card of "looks".
                  {"She quickly looks at my photos☆.", "她很快地看了看我的照片。", " "},
                  {"Every morning she walked to the park☆ by the sea.",
                   "每天早上她都沿着海边走到公园。", " "},
                  {"The water☆ there is very calm☆ in summer.", "夏天那里的海水非常平静。",
                   " calm 形容水面平静。"},
                  {"I could swim in the sea at that time.", "那时我可以在海里游泳。", " "},
                  {"Now I only swim in a small pool☆ in town.",
                   "现在我只在城里的一个小游泳池里游泳。", " "},
                  {"Her village is very quiet☆.", "她的村子非常安静。", " "},
                  {"An old stone bridge stood near the village.", "村子附近有一座古老的石桥。",
                   " "},
                  {"People have used it for many years.", "人们已经用它很多年了。", " "},
                  {"Last year I saw it again after a long time.",
                   "去年，隔了很长时间我又看到了它。", " "},
                  {"It is one of the first places I show to others.",
                   "它是我最先带别人去看的地方之一。", " "},
                  {"She wants us to visit her this summer.", "她希望我们今年夏天去看她。", " "},
                  {"I feel very calm by the sea.", "在海边我感到很平静。", " "},
                  {"Then I get up late in the morning.", "然后我早上起得很晚。", " "},
                  {"I walked through the town in the rain.", "我冒雨穿过小镇。", " "},
                  {"Thank you for your letter, mother.", "谢谢你的来信，妈妈。",
                   " 信的结尾常用这句话。"},
              }},
         }},
        {3,
         {
             {1,
              "Lesson 1 The old bridge 古桥",
              {
                  {"There is an old stone☆ bridge☆ near our village☆.",
                   "我们村子附近有一座古老的石桥。"},
                  {"People have used it for three hundred years.", "人们已经使用它三百年了。"},
                  {"Last winter a heavy truck☆ damaged☆ one side.",
                   "去年冬天一辆重型卡车损坏了它的一侧。"},
                  {"Now workers are repairing☆ it carefully.", "现在工人们正在仔细地修理它。"},
              }},
             {2,
              "Lesson 2 Learning to swim 学游泳",
              {
                  {"My brother was afraid☆ of water for a long time.", "我弟弟很长时间都怕水。"},
                  {"This year he decided☆ to take swimming lessons.", "今年他决定去上游泳课。"},
                  {"At first he only stood at the edge☆ of the pool☆.", "起初他只是站在泳池边上。"},
                  {"After a month he could swim across☆ it.", "一个月后他能游过泳池了。"},
              }},
         }},
        {4,
         {
             {1,
              "Lesson 1 Quiet places 安静的地方",
              {
                  {"Cities are growing faster than ever before.", "城市正以前所未有的速度发展。"},
                  {"Many people now look for quiet☆ places to rest.",
                   "如今许多人在寻找安静的地方休息。"},
                  {"A small park can make a busy street feel calm☆.",
                   "一个小公园能让繁忙的街道显得平静。"},
                  {"Planners☆ are beginning to understand this.", "城市规划者开始明白这一点。"},
              }},
             {2,
              "Lesson 2 Reading old maps 读旧地图",
              {
                  {"Old maps☆ tell us how people saw the world.",
                   "古老的地图告诉我们人们如何看待世界。"},
                  {"Some of them show islands☆ that never existed☆.",
                   "其中一些标出了从未存在过的岛屿。"},
                  {"Others are surprisingly☆ accurate☆.", "另一些则出奇地准确。"},
                  {"Studying them is like travelling through time.", "研究它们就像在时间中旅行。"},
              }},
         }},
    };
    return books;
}

// Eight courses, two volumes for each of the grades three to six, told apart by their Chinese
// titles alone; unit numbers restart at 1 in each. Several units provide one special case for a
// view or a test, so rewording or shortening them can quietly remove it: the 32 short lines of Our
// school day matter for their number, not for what they say.
const std::vector<DidedeCourse>& didedeCourses() {
    // The values of a sentence go by position: English, Chinese, note, speaker, key sentence, test
    // result (1 right, 2 wrong, left out when not yet tested) and animation. A late value needs
    // fillers before it: the library sentence writes nullptr, nullptr, false, 0 only to reach its
    // true. The long translation of Goodbye is three adjacent literals, which are joined with
    // nothing between them.
    static const std::vector<DidedeCourse> courses = {
        {"三年级上册点读版",
         {
             {1,
              "Unit 1 Hello",
              {
                  // A speaker on each line, a note, a new word, a key sentence, and a Chinese
                  // line long enough to wrap in the text views.
                  {"Hello, I am Lily.", "你好，我是莉莉。", "Lily 是女孩的名字。", "Lily"},
                  {"Hi, I am Sam.", "嗨，我是萨姆。", "Sam 是男孩的名字。", "Sam"},
                  {"Goodbye☆, Lily.",
                   "再见，莉莉。今天我们一起在学校里学习了怎样用英语和新同学打招呼，明天放学后我们"
                   "再"
                   "一起去公园玩吧。",
                   nullptr, "Sam", true},
                  // A hyphenated word: one phrase label of the full text.
                  {"Every morning Lily and her brother Sam walk to school☆ and say hello to "
                   "their next-door neighbours.",
                   "每天早上，莉莉和弟弟萨姆走路上学，向隔壁的邻居们问好。"},
              }},
             {2,
              "Unit 2 Colours",
              {
                  {"Look at my red pencil.", "看我的红铅笔。"},
                  {"This is a green apple.", "这是一个绿苹果。"},
                  // A sentence that begins with a quotation mark.
                  {"\"I like yellow.\"", "“我喜欢黄色。”"},
              }},
         }},
        {"三年级下册点读版",
         {
             {1,
              "Unit 1 My family",
              {
                  {"This is my father☆.", "这是我的爸爸。"},
                  {"This is my mother☆.", "这是我的妈妈。"},
                  {"I love my family.", "我爱我的家人。"},
              }},
             {2,
              "Unit 2 Animals",
              {
                  // Tested in word fill, meaning choice and listen-and-choose: one sentence
                  // right, one wrong, one not yet.
                  {"Look at the cat☆.", "看那只猫。", nullptr, nullptr, false, 1},
                  {"The dog is big☆.", "那只狗很大。", nullptr, nullptr, false, 2},
                  {"The bird can fly☆.", "那只鸟会飞。"},
              }},
         }},
        {"四年级上册点读版",
         {
             {1,
              "Unit 1 My classroom",
              {
                  {"We have a new classroom☆.", "我们有一间新教室。"},
                  {"The door☆ is green.", "门是绿色的。"},
                  {"Let us clean the windows.", "让我们擦窗户吧。"},
              }},
             {2,
              "Unit 2 My schoolbag",
              {
                  {"My schoolbag is heavy.", "我的书包很重。"},
                  {"I have two books and a pen.", "我有两本书和一支钢笔。"},
                  {"Where is my ruler?", "我的尺子在哪里？"},
              }},
             // A lesson long enough for the full text and the covered text to scroll.
             {3,
              "Unit 3 Our school day",
              {
                  {"Good morning, class.", "同学们，早上好。"},
                  {"Good morning, teacher.", "老师，早上好。"},
                  {"Please sit down.", "请坐下。"},
                  {"Open your books.", "打开你们的书。"},
                  {"Let us read together.", "让我们一起读。"},
                  {"Lily can read well.", "莉莉读得很好。"},
                  {"Sam can write fast.", "萨姆写得很快。"},
                  {"Look at the map.", "看这张地图。"},
                  {"This is our town.", "这是我们的小镇。"},
                  {"The park is big.", "公园很大。"},
                  {"The shop is small.", "商店很小。"},
                  {"Now it is time for music.", "现在是音乐时间。"},
                  {"We sing a song.", "我们唱一首歌。"},
                  {"Tom can play the drum.", "汤姆会打鼓。"},
                  {"Anna can dance.", "安娜会跳舞。"},
                  {"It is time for lunch.", "午饭时间到了。"},
                  {"I have rice and eggs.", "我吃米饭和鸡蛋。"},
                  {"Sam has a big apple.", "萨姆有一个大苹果。"},
                  {"Lunch is good.", "午饭很好吃。"},
                  {"After lunch we play.", "午饭后我们玩耍。"},
                  {"We run in the park.", "我们在公园里跑步。"},
                  {"Tom can jump high.", "汤姆能跳得很高。"},
                  {"Anna can swim.", "安娜会游泳。"},
                  {"Now it is time for art.", "现在是美术时间。"},
                  {"I draw a red bird.", "我画一只红色的鸟。"},
                  {"Lily draws a green tree.", "莉莉画一棵绿树。"},
                  {"Your picture is nice.", "你的画很漂亮。"},
                  {"Thank you.", "谢谢你。"},
                  {"The bell rings.", "铃声响了。"},
                  {"Class is over.", "下课了。"},
                  {"Goodbye, teacher.", "老师，再见。"},
                  {"See you tomorrow.", "明天见。"},
              }},
         }},
        {"四年级下册点读版",
         {
             {1,
              "Unit 1 Weather",
              {
                  {"It is sunny☆ today.", "今天天气晴朗。"},
                  {"Is it cold outside☆?", "外面冷吗？"},
                  {"Take your coat, please.", "请带上你的外套。"},
              }},
             {2,
              "Unit 2 Clothes",
              {
                  {"I like this blue dress.", "我喜欢这条蓝裙子。"},
                  {"These shoes are too small.", "这双鞋太小了。"},
                  {"Whose shirt is this?", "这是谁的衬衫？"},
              }},
         }},
        {"五年级上册点读版",
         {
             {1,
              "Unit 1 My week",
              {
                  {"We have English on Monday☆.", "我们星期一有英语课。"},
                  {"What do you do on Saturdays?", "你星期六做什么？"},
                  {"I often☆ play football.", "我经常踢足球。"},
              }},
             {2,
              "Unit 2 Food",
              {
                  {"What would you like for lunch?", "你午饭想吃什么？"},
                  {"I would like some rice and fish.", "我想要一些米饭和鱼。"},
                  {"Vegetables are good for you.", "蔬菜对你有好处。"},
              }},
         }},
        {"五年级下册点读版",
         {
             {1,
              "Unit 1 My day",
              {
                  {"I usually☆ get up at six.", "我通常六点起床。"},
                  {"I go to school at seven☆.", "我七点去上学。"},
                  {"I read books in the evening.", "我晚上读书。"},
              }},
             {2,
              "Unit 2 Seasons",
              {
                  {"Which season do you like best?", "你最喜欢哪个季节？"},
                  {"I like spring best.", "我最喜欢春天。"},
                  {"The flowers are beautiful.", "花儿很美丽。"},
              }},
         }},
        {"六年级上册点读版",
         {
             {1,
              "Unit 1 Ways to go",
              {
                  {"How do you go to school?", "你怎么去上学？"},
                  // "school" is a new word at two places: the word list shows two rows.
                  {"I go to school☆ by bike☆.", "我骑自行车去上学。"},
                  {"My friend walks☆ to school☆.", "我的朋友步行去上学。"},
              }},
             {2,
              "Unit 2 Weekend plans",
              {
                  {"What are you going to do this weekend?", "这个周末你打算做什么？"},
                  {"I am going to visit my grandparents.", "我打算去看望我的祖父母。"},
                  {"We are going to have a picnic.", "我们打算去野餐。"},
                  // A two-word phrase token ("_" joins its words) and a hyphenated one: each
                  // one word label, and a word card with one row per part.
                  {"I will look_after the dog of our next-door neighbours.",
                   "我会照顾隔壁邻居家的狗。"},
              }},
         }},
        {"六年级下册点读版",
         {
             {1,
              "Unit 1 Then and now",
              {
                  // The sentence with animation courseware: its balloon beside it on the page.
                  {"There was no library☆ in my school before.", "以前我的学校没有图书馆。",
                   nullptr, nullptr, false, 0, true},
                  {"Now we have a big☆ library.", "现在我们有一个大图书馆。"},
                  {"I can read many books there.", "我可以在那里读很多书。"},
              }},
             {2,
              "Unit 2 Summer holiday",
              {
                  {"Where did you go last summer?", "去年夏天你去了哪里？"},
                  {"I went to the beach with my parents.", "我和父母去了海滩。"},
                  {"We swam in the sea.", "我们在海里游泳了。"},
              }},
         }},
    };
    return courses;
}

// A word from a sentence needs dictionaryForm to match a row here: books has none, but book has.
// The plural neighbours is itself a headword and needs no mapping. Names, I, English and the
// weekdays keep their capital, so a case-sensitive lookup misses them in lower case. Rows run
// alphabetically without regard to case.
const std::vector<DidedeWord>& didedeWords() {
    // The phonetics are ASCII codes, unlike the IPA of dictionaryWords: at is Qt here and æt
    // there. Case is part of a code (the is DE, door is dO:), so it must be kept. A code does not
    // identify a word: to, too and two share tu:. The row look after is what the token look_after
    // becomes in plainEnglish, and next-door has a row beside those of next and door.
    static const std::vector<DidedeWord> words = {
        {"a", "E", "art. 一（个）"},
        {"after", "'C:ftE", "prep. 在……之后"},
        {"and", "Qnd", "conj. 和，与"},
        {"Anna", "'QnE", "n. 安娜（人名）"},
        {"apple", "'Qpl", "n. 苹果"},
        {"art", "C:t", "n. 美术，艺术"},
        {"at", "Qt", "prep. 在（某处、某时）"},
        {"be", "bi:", "v. 是"},
        {"beach", "bi:H", "n. 海滩"},
        {"beautiful", "'bju:tIfl", "adj. 美丽的"},
        {"before", "bI'fO:", "adv. 以前"},
        {"bell", "bel", "n. 铃，钟"},
        {"best", "best", "adv. 最，最好地"},
        {"big", "bIg", "adj. 大的"},
        {"bike", "baIk", "n. 自行车"},
        {"bird", "bR:d", "n. 鸟"},
        {"blue", "blu:", "adj. 蓝色的"},
        {"book", "bUk", "n. 书"},
        {"brother", "'brADE", "n. 兄弟"},
        {"by", "baI", "prep. 乘（交通工具）"},
        {"can", "kQn", "v. 能，会"},
        {"cat", "kQt", "n. 猫"},
        {"class", "klC:s", "n. 班级；课"},
        {"classroom", "'klC:sru:m", "n. 教室"},
        {"clean", "kli:n", "v. 打扫，擦干净"},
        {"coat", "kEUt", "n. 外套"},
        {"cold", "kEUld", "adj. 冷的"},
        {"dance", "dC:ns", "v. 跳舞"},
        {"do", "du:", "v. 做，干"},
        {"dog", "dOg", "n. 狗"},
        {"door", "dO:", "n. 门"},
        {"down", "daUn", "adv. 向下"},
        {"draw", "drO:", "v. 画"},
        {"dress", "dres", "n. 连衣裙"},
        {"drum", "drAm", "n. 鼓"},
        {"egg", "eg", "n. 鸡蛋"},
        {"English", "'INglIS", "n. 英语"},
        {"evening", "'i:vnIN", "n. 晚上"},
        {"every", "'evri", "adj. 每个，每一"},
        {"family", "'fQmEli", "n. 家，家庭"},
        {"fast", "fC:st", "adv. 快地"},
        {"father", "'fC:DE", "n. 父亲，爸爸"},
        {"fish", "fIS", "n. 鱼"},
        {"flower", "'flaUE", "n. 花"},
        {"fly", "flaI", "v. 飞"},
        {"football", "'fUtbO:l", "n. 足球"},
        {"for", "fO:", "prep. 为了；给"},
        {"friend", "frend", "n. 朋友"},
        {"get", "get", "v. 得到；起（床）"},
        {"go", "gEU", "v. 去，走"},
        {"good", "gUd", "adj. 好的"},
        {"goodbye", ",gUd'baI", "int. 再见"},
        {"grandparent", "'grQnpeErEnt", "n. 祖父母，外祖父母"},
        {"green", "gri:n", "adj. 绿色的"},
        {"have", "hQv", "v. 有；吃"},
        {"heavy", "'hevi", "adj. 重的"},
        {"hello", "hE'lEU", "int. 你好"},
        {"her", "hR:", "pron. 她的"},
        {"here", "hIE", "adv. 在这里"},
        {"hi", "haI", "int. 嗨"},
        {"high", "haI", "adv. 高高地"},
        {"how", "haU", "adv. 怎样，如何"},
        {"I", "aI", "pron. 我"},
        {"in", "In", "prep. 在……里"},
        {"it", "It", "pron. 它"},
        {"jump", "JAmp", "v. 跳"},
        {"last", "lC:st", "adj. 上一个的"},
        {"let", "let", "v. 让"},
        {"library", "'laIbrEri", "n. 图书馆"},
        {"like", "laIk", "v. 喜欢；想要"},
        {"Lily", "'lIli", "n. 莉莉（人名）"},
        {"look", "lUk", "v. 看"},
        {"look after", "lUk 'C:ftE", "照顾，照料"},
        {"love", "lAv", "v. 爱"},
        {"lunch", "lAnH", "n. 午饭"},
        {"many", "'meni", "adj. 许多的"},
        {"map", "mQp", "n. 地图"},
        {"Monday", "'mAndeI", "n. 星期一"},
        {"morning", "'mO:nIN", "n. 早晨，上午"},
        {"mother", "'mADE", "n. 母亲，妈妈"},
        {"music", "'mju:zIk", "n. 音乐"},
        {"my", "maI", "pron. 我的"},
        {"neighbours", "'neIbEz", "n. 邻居（neighbour的复数）"},
        {"new", "nju:", "adj. 新的"},
        {"next", "nekst", "adj. 紧挨着的；下一个的"},
        {"next-door", ",nekst'dO:", "adj. 隔壁的"},
        {"nice", "naIs", "adj. 好的，漂亮的"},
        {"no", "nEU", "adj. 没有"},
        {"now", "naU", "adv. 现在"},
        {"of", "Ov", "prep. ……的"},
        {"often", "'Ofn", "adv. 经常"},
        {"on", "On", "prep. 在（某天）"},
        {"open", "'EUpEn", "v. 打开"},
        {"our", "'aUE", "pron. 我们的"},
        {"outside", ",aUt'saId", "adv. 在外面"},
        {"over", "'EUvE", "adj. 结束的"},
        {"parent", "'peErEnt", "n. 父亲或母亲"},
        {"park", "pC:k", "n. 公园"},
        {"pen", "pen", "n. 钢笔"},
        {"pencil", "'pensl", "n. 铅笔"},
        {"picnic", "'pIknIk", "n. 野餐"},
        {"picture", "'pIkHE", "n. 图画；照片"},
        {"play", "pleI", "v. 玩；踢（球）"},
        {"please", "pli:z", "int. 请"},
        {"read", "ri:d", "v. 读"},
        {"red", "red", "adj. 红色的"},
        {"rice", "raIs", "n. 米饭"},
        {"ring", "rIN", "v. （铃）响"},
        {"ruler", "'ru:lE", "n. 尺子"},
        {"run", "rAn", "v. 跑"},
        {"Sam", "sQm", "n. 萨姆（人名）"},
        {"Saturday", "'sQtEdeI", "n. 星期六"},
        {"say", "seI", "v. 说"},
        {"school", "sku:l", "n. 学校"},
        {"schoolbag", "'sku:lbQg", "n. 书包"},
        {"sea", "si:", "n. 大海"},
        {"season", "'si:zn", "n. 季节"},
        {"see", "si:", "v. 看见；见面"},
        {"seven", "'sevn", "num. 七"},
        {"shirt", "SR:t", "n. 衬衫"},
        {"shoe", "Su:", "n. 鞋"},
        {"shop", "SOp", "n. 商店"},
        {"sing", "sIN", "v. 唱"},
        {"sit", "sIt", "v. 坐"},
        {"six", "sIks", "num. 六"},
        {"small", "smO:l", "adj. 小的"},
        {"some", "sAm", "adj. 一些"},
        {"song", "sON", "n. 歌曲"},
        {"spring", "sprIN", "n. 春天"},
        {"summer", "'sAmE", "n. 夏天"},
        {"sunny", "'sAni", "adj. 晴朗的"},
        {"swim", "swIm", "v. 游泳"},
        {"take", "teIk", "v. 带上，拿"},
        {"teacher", "'ti:HE", "n. 老师"},
        {"thank", "TQNk", "v. 感谢"},
        {"the", "DE", "art. 这（那）个"},
        {"their", "DeE", "pron. 他们的"},
        {"there", "DeE", "adv. 在那里"},
        {"these", "Di:z", "pron. 这些"},
        {"this", "DIs", "pron. 这，这个"},
        {"time", "taIm", "n. 时间"},
        {"to", "tu:", "prep. 到，向"},
        {"today", "tE'deI", "adv. 今天"},
        {"together", "tE'geDE", "adv. 一起"},
        {"Tom", "tOm", "n. 汤姆（人名）"},
        {"tomorrow", "tE'mOrEU", "adv. 明天"},
        {"too", "tu:", "adv. 太"},
        {"town", "taUn", "n. 城镇"},
        {"tree", "tri:", "n. 树"},
        {"two", "tu:", "num. 二"},
        {"up", "Ap", "adv. 向上；起来"},
        {"us", "As", "pron. 我们（宾格）"},
        {"usually", "'ju:ZuEli", "adv. 通常"},
        {"vegetable", "'veJtEbl", "n. 蔬菜"},
        {"visit", "'vIzIt", "v. 拜访，看望"},
        {"walk", "wO:k", "v. 走，步行"},
        {"we", "wi:", "pron. 我们"},
        {"weekend", ",wi:k'end", "n. 周末"},
        {"well", "wel", "adv. 好地"},
        {"what", "wOt", "pron. 什么"},
        {"where", "weE", "adv. 在哪里"},
        {"which", "wIH", "pron. 哪一个"},
        {"whose", "hu:z", "pron. 谁的"},
        {"will", "wIl", "v. 将，会"},
        {"window", "'wIndEU", "n. 窗户"},
        {"with", "wID", "prep. 和……一起"},
        {"would", "wUd", "v. 想，愿意"},
        {"write", "raIt", "v. 写"},
        {"yellow", "'jelEU", "adj. 黄色的；n. 黄色"},
        {"you", "ju:", "pron. 你；你们"},
        {"your", "jO:", "pron. 你的；你们的"},
    };
    return words;
}

// These lessons belong to no course and have numbers of their own, so number 1 here and unit 1 of
// a course are different lessons. Their sentences give only English and Chinese and carry no
// markers, so plainEnglish leaves the text unchanged.
const std::vector<Lesson>& didedeAnimatedLessons() {
    static const std::vector<Lesson> lessons = {
        {1,
         "Cartoon 1 A new library",
         {
             {"Look, this is our new library.", "看，这是我们的新图书馆。"},
             {"We can read books here.", "我们可以在这里读书。"},
         }},
        {2,
         "Cartoon 2 At the beach",
         {
             {"The sea is blue.", "大海是蓝色的。"},
             {"Let us swim together.", "我们一起游泳吧。"},
         }},
    };
    return lessons;
}

// Inflected words have rows of their own here: flowers is present, flower is not. lumenoHeadword
// fits this list because it changes only the case; dictionaryForm would give flower, or be for is,
// and neither has a row. Looks, photos and quickly have no rows, only look, photo and quick have.
// A sentence of lumenoBooks relies on that gap to reach the ending rules, so adding them would
// remove the case.
const std::vector<DictionaryWord>& dictionaryWords() {
    // Single words come first, alphabetically without regard to case, and the phrases follow in a
    // second alphabetical run, so the list as a whole is not sorted. The beginning of a phrase
    // need not be unique: look starts both look at and look for, and look at stands first.
    static const std::vector<DictionaryWord> words = {
        {"a", "ə", "art. 一（个）"},
        {"accurate", "ˈækjərət", "adj. 准确的"},
        {"across", "əˈkrɒs", "prep. 横过，穿过"},
        {"afraid", "əˈfreɪd", "adj. 害怕的"},
        {"after", "ˈɑːftə", "prep. 在……之后"},
        {"again", "əˈɡen", "adv. 又，再"},
        {"am", "æm", "v. 是（be的第一人称单数现在式）"},
        {"an", "æn", "art. 一（个）"},
        {"Anna", "ˈænə", "n. 安娜（人名）"},
        {"are", "ɑː", "v. 是（be的复数现在式）"},
        {"at", "æt", "prep. 在"},
        {"bag", "bæɡ", "n. 包，袋"},
        {"before", "bɪˈfɔː", "adv. 以前；prep. 在……之前"},
        {"beginning", "bɪˈɡɪnɪŋ", "v. 开始（begin的现在分词）"},
        {"blue", "bluː", "adj. 蓝色的；n. 蓝色"},
        {"breakfast", "ˈbrekfəst", "n. 早饭"},
        {"bridge", "brɪdʒ", "n. 桥"},
        {"brother", "ˈbrʌðə", "n. 兄弟"},
        {"bus", "bʌs", "n. 公共汽车"},
        {"busy", "ˈbɪzi", "adj. 忙的，繁忙的"},
        {"by", "baɪ", "prep. 在……旁边；靠，通过"},
        {"calm", "kɑːm", "adj. 平静的"},
        {"can", "kæn", "v. 能，会"},
        {"carefully", "ˈkeəfəli", "adv. 仔细地，小心地"},
        {"cities", "ˈsɪtiz", "n. 城市（city的复数）"},
        {"comes", "kʌmz", "v. 来（come的第三人称单数）"},
        {"could", "kʊd", "v. 能，会（can的过去式）"},
        {"damaged", "ˈdæmɪdʒd", "v. 损坏（damage的过去式）"},
        {"decided", "dɪˈsaɪdɪd", "v. 决定（decide的过去式）"},
        {"edge", "edʒ", "n. 边，边缘"},
        {"ever", "ˈevə", "adv. 曾经；在任何时候"},
        {"every", "ˈevri", "adj. 每个，每一"},
        {"existed", "ɪɡˈzɪstɪd", "v. 存在（exist的过去式）"},
        {"faster", "ˈfɑːstə", "adv. 更快地（fast的比较级）"},
        {"feel", "fiːl", "v. 感觉，显得"},
        {"first", "fɜːst", "adj. 第一的；n. 起初"},
        {"flowers", "ˈflaʊəz", "n. 花（flower的复数）"},
        {"for", "fɔː", "prep. 为了；（表示时间）达"},
        {"from", "frɒm", "prep. 从，来自"},
        {"full", "fʊl", "adj. 满的"},
        {"garden", "ˈɡɑːdn", "n. 花园"},
        {"get", "ɡet", "v. 得到；到达"},
        {"got", "ɡɒt", "v. 得到，收到（get的过去式）"},
        {"growing", "ˈɡrəʊɪŋ", "v. 生长，发展（grow的现在分词）"},
        {"half", "hɑːf", "n. 一半"},
        {"have", "hæv", "v. 有；吃"},
        {"he", "hiː", "pron. 他"},
        {"heavy", "ˈhevi", "adj. 重的"},
        {"hello", "həˈləʊ", "int. 你好，喂"},
        {"her", "hɜː", "pron. 她；她的"},
        {"here", "hɪə", "adv. 这里"},
        {"how", "haʊ", "adv. 怎样，如何"},
        {"hundred", "ˈhʌndrəd", "num. 百"},
        {"I", "aɪ", "pron. 我"},
        {"in", "ɪn", "prep. 在……里"},
        {"is", "ɪz", "v. 是（be的第三人称单数现在式）"},
        {"islands", "ˈaɪləndz", "n. 岛屿（island的复数）"},
        {"it", "ɪt", "pron. 它"},
        {"last", "lɑːst", "adj. 上一个的，最近的"},
        {"late", "leɪt", "adj. 迟的，晚的"},
        {"lessons", "ˈlesnz", "n. 课（lesson的复数）"},
        {"letter", "ˈletə", "n. 信；字母"},
        {"like", "laɪk", "prep. 像；v. 喜欢"},
        {"lives", "lɪvz", "v. 居住（live的第三人称单数）"},
        {"long", "lɒŋ", "adj. 长的"},
        {"look", "lʊk", "v. 看；寻找（与for连用）"},
        {"make", "meɪk", "v. 使，让；做"},
        {"many", "ˈmeni", "adj. 许多的"},
        {"maps", "mæps", "n. 地图（map的复数）"},
        {"me", "miː", "pron. 我（宾格）"},
        {"meet", "miːt", "v. 遇见，认识"},
        {"month", "mʌnθ", "n. 月"},
        {"morning", "ˈmɔːnɪŋ", "n. 早晨，上午"},
        {"mother", "ˈmʌðə", "n. 母亲，妈妈"},
        {"much", "mʌtʃ", "adv. 非常；很多"},
        {"my", "maɪ", "pron. 我的"},
        {"name", "neɪm", "n. 名字"},
        {"near", "nɪə", "prep. 在……附近"},
        {"never", "ˈnevə", "adv. 从不"},
        {"new", "njuː", "adj. 新的"},
        {"nice", "naɪs", "adj. 好的，令人愉快的"},
        {"no", "nəʊ", "adv. 不，不是"},
        {"not", "nɒt", "adv. 不"},
        {"now", "naʊ", "adv. 现在"},
        {"of", "ɒv", "prep. ……的"},
        {"office", "ˈɒfɪs", "n. 办公室"},
        {"old", "əʊld", "adj. 老的，古老的"},
        {"one", "wʌn", "num. 一；pron. 一个"},
        {"only", "ˈəʊnli", "adv. 只，仅仅"},
        {"others", "ˈʌðəz", "pron. 其他的人或物"},
        {"our", "ˈaʊə", "pron. 我们的"},
        {"park", "pɑːk", "n. 公园"},
        {"past", "pɑːst", "prep. （时间）过"},
        {"people", "ˈpiːpl", "n. 人们"},
        {"photo", "ˈfəʊtəʊ", "n. 照片"},
        {"places", "ˈpleɪsɪz", "n. 地方（place的复数）"},
        {"planners", "ˈplænəz", "n. 规划者（planner的复数）"},
        {"pool", "puːl", "n. 水池，游泳池"},
        {"quick", "kwɪk", "adj. 快的，迅速的"},
        {"quiet", "ˈkwaɪət", "adj. 安静的"},
        {"rain", "reɪn", "n. 雨"},
        {"red", "red", "adj. 红色的；n. 红色"},
        {"repairing", "rɪˈpeərɪŋ", "v. 修理（repair的现在分词）"},
        {"rest", "rest", "v. 休息"},
        {"saw", "sɔː", "v. 看见，看待（see的过去式）"},
        {"sea", "siː", "n. 海"},
        {"seven", "ˈsevn", "num. 七"},
        {"she", "ʃiː", "pron. 她"},
        {"show", "ʃəʊ", "v. 显示，标出"},
        {"side", "saɪd", "n. 边，侧面"},
        {"small", "smɔːl", "adj. 小的"},
        {"some", "sʌm", "pron. 一些"},
        {"stone", "stəʊn", "n. 石头；adj. 石头的"},
        {"stood", "stʊd", "v. 站（stand的过去式）"},
        {"street", "striːt", "n. 街道"},
        {"student", "ˈstjuːdnt", "n. 学生"},
        {"studying", "ˈstʌdiɪŋ", "v. 学习，研究（study的现在分词）"},
        {"summer", "ˈsʌmə", "n. 夏天"},
        {"surprisingly", "səˈpraɪzɪŋli", "adv. 出奇地，惊人地"},
        {"swim", "swɪm", "v. 游泳"},
        {"swimming", "ˈswɪmɪŋ", "n. 游泳"},
        {"take", "teɪk", "v. 上（课）；拿，带"},
        {"tell", "tel", "v. 告诉"},
        {"than", "ðæn", "conj. 比"},
        {"thank", "θæŋk", "v. 感谢"},
        {"that", "ðæt", "pron. 那；（引导从句）"},
        {"the", "ðə", "art. 这，那（定冠词）"},
        {"them", "ðem", "pron. 他们，它们（宾格）"},
        {"then", "ðen", "adv. 然后"},
        {"there", "ðeə", "adv. 那里；（与be连用）有"},
        {"this", "ðɪs", "pron. 这，这个"},
        {"three", "θriː", "num. 三"},
        {"through", "θruː", "prep. 穿过，通过"},
        {"time", "taɪm", "n. 时间"},
        {"to", "tuː", "prep. 到，向"},
        {"today", "təˈdeɪ", "adv. 今天"},
        {"Tom", "tɒm", "n. 汤姆（人名）"},
        {"town", "taʊn", "n. 城镇"},
        {"travelling", "ˈtrævəlɪŋ", "v. 旅行（travel的现在分词）"},
        {"truck", "trʌk", "n. 卡车"},
        {"understand", "ˌʌndəˈstænd", "v. 理解，明白"},
        {"up", "ʌp", "adv. 向上"},
        {"us", "ʌs", "pron. 我们（宾格）"},
        {"used", "juːzd", "v. 使用（use的过去分词）"},
        {"very", "ˈveri", "adv. 非常"},
        {"village", "ˈvɪlɪdʒ", "n. 村庄"},
        {"visit", "ˈvɪzɪt", "v. 拜访，看望"},
        {"walked", "wɔːkt", "v. 走，步行（walk的过去式）"},
        {"wants", "wɒnts", "v. 想要（want的第三人称单数）"},
        {"was", "wɒz", "v. 是（be的过去式）"},
        {"water", "ˈwɔːtə", "n. 水"},
        {"what", "wɒt", "pron. 什么"},
        {"winter", "ˈwɪntə", "n. 冬天"},
        {"workers", "ˈwɜːkəz", "n. 工人（worker的复数）"},
        {"world", "wɜːld", "n. 世界"},
        {"year", "jɪə", "n. 年"},
        {"years", "jɪəz", "n. 年（year的复数）"},
        {"yesterday", "ˈjestədeɪ", "adv. 昨天"},
        {"you", "juː", "pron. 你，你们"},
        {"your", "jɔː", "pron. 你的，你们的"},
        // Phrases: the card shows a phrase of the dictionary that begins with the clicked word.
        {"afraid of", "əˈfreɪd ɒv", "害怕"},
        {"full of", "fʊl ɒv", "充满"},
        {"get up", "ɡet ʌp", "起床"},
        {"half past", "hɑːf pɑːst", "（几点）半"},
        {"look at", "lʊk æt", "看；注视"},
        {"look for", "lʊk fɔː", "寻找"},
        {"thank you", "θæŋk juː", "谢谢你"},
    };
    return words;
}

// Each of these six phrases has a row in dictionaryWords with exactly this spelling, so a phrase
// added here needs one there to have a phonetic and a meaning. The reverse does not hold: look at
// has a row there but is not in this list.
const std::vector<const char*>& phrases() {
    static const std::vector<const char*> list = {"get up",    "look for",  "full of",
                                                  "afraid of", "thank you", "half past"};
    return list;
}

// The groups have no key, only their position, so inserting or moving one changes which tips an
// index gives. The first two of the seven groups hold three tips and the others two, so take the
// size from the group. Some tips quote exact keys and numbers, such as F3 to F9 or reviews on days
// 1, 4, 9, 29, 59 and 99, and go stale when that behaviour changes.
const std::vector<std::vector<const char*>>& studyTips() {
    static const std::vector<std::vector<const char*>> tips = {
        {"点击句子中的单词可以朗读这一句。", "右键点击单词可以查看单词卡片。",
         "在菜单中可以选择四种全文版式。"},
        {"按“朗读”按钮可以反复朗读当前句子，朗读次数和间隔时间可以在设置中修改。",
         "点击句子中的单词可以查看音标和解释；按住Ctrl键点击单词可以标记生词。",
         "打开拼写框，可以边听边拼写整句。"},
        {"听句子录音，在空格中填写单词，按回车键确认。",
         "按F3到F9键可以得到不同的提示；测试模式下使用提示会扣分。"},
        {"每课学完后，会在第1、4、9、29、59和99天安排复习。", "双击列表中的课程即可开始复习。"},
        {"听录音后写出整句，按回车键提交。", "完成后可以查看每一句的进步曲线。"},
        {"迷你播放条总在最前面，可以一边做别的事一边听课文。",
         "右键点击播放条可以修改字体和颜色。"},
        {"选择隐藏英文或中文，看着一种语言说出另一种。", "点击被遮住的句子即可显示答案。"},
    };
    return tips;
}

// Returns the whole title, number and Chinese part included: book 2, lesson 1 gives Lesson 1 A
// busy morning 忙碌的早晨. The arguments are compared with the stored numbers and not used as indexes,
// so zero, negative or too large values merely find nothing and give a null string.
QString sampleLessonTitle(int book, int lesson) {
    for (const LumenoBook& b : lumenoBooks()) {
        for (const Lesson& l : b.lessons) {
            // Both numbers must match, since lesson 1 exists in each of the four books; by the
            // lesson number alone, the first book would win for lessons 1 to 3.
            if (b.number == book && l.number == lesson) {
                return QString::fromUtf8(l.title);
            }
        }
    }
    return {};
}

QString plainEnglish(const char* english) {
    // Decoding comes first because ☆ is three bytes in UTF-8 but a single QChar afterwards. The
    // underscore is replaced and not removed, as removing it would fuse the phrase into lookafter.
    // A null pointer gives an empty string.
    return QString::fromUtf8(english).remove(QStringLiteral("☆")).replace(u'_', u' ');
}

// Returns the runs of ASCII letters in order, with case and repeats kept. Everything else
// separates words: next-door gives next and door, an apostrophe would cut it's into it and s, and
// digits or Chinese text give nothing. ☆ and _ separate too, so a sentence gives the same words
// before and after plainEnglish, as long as no mark stands inside a word.
QStringList wordsOf(const QString& english) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    // next() both returns the match and moves the iterator on, so the loop has no step of its own;
    // a second next() in the body would skip a word.
    for (auto it = word.globalMatch(english); it.hasNext();) {
        words << it.next().captured();
    }
    return words;
}

namespace {

// Words that keep their capital wherever they stand.
bool keepsCapital(const QString& word) {
    // These words have their capital in the word lists too, so lowering them would make a lookup
    // fail. The list must hold words as they stand in the sentences, not their base forms:
    // Saturdays is in the plural because that is the form dictionaryForm receives and maps.
    static const QStringList names = {"I",   "Anna",    "Tom",    "Lily",
                                      "Sam", "English", "Monday", "Saturdays"};
    // The comparison is case-sensitive, so lily, the flower, is not taken for the girl Lily.
    return names.contains(word);
}

}  // namespace

// Finds the headword for didedeWords in stages: the word as written, then in lower case unless it
// keeps its capital, and at last the lowered word itself. Is misses at first, becomes is and gives
// be; Goodbye misses twice and gives goodbye. There are no ending rules: walks gives walk because
// the table says so, but walked would come back unchanged. A result is therefore no proof that a
// row exists.
QString dictionaryForm(const QString& word) {
    // Each value has its row in didedeWords, and a new one needs that too. Keys are in lower case
    // except Saturdays, which keepsCapital protects from lowering. Another capitalised key would
    // have to be added there as well, or only the first of the two lookups could find it.
    static const QHash<QString, QString> forms = {
        {"am", "be"},
        {"is", "be"},
        {"are", "be"},
        {"was", "be"},
        {"went", "go"},
        {"going", "go"},
        {"did", "do"},
        {"swam", "swim"},
        {"walks", "walk"},
        {"books", "book"},
        {"flowers", "flower"},
        {"windows", "window"},
        {"shoes", "shoe"},
        {"vegetables", "vegetable"},
        {"parents", "parent"},
        {"grandparents", "grandparent"},
        {"Saturdays", "Saturday"},
        {"eggs", "egg"},
        {"has", "have"},
        {"draws", "draw"},
        {"rings", "ring"},
    };
    if (const auto it = forms.constFind(word); it != forms.constEnd()) {
        return *it;
    }
    // A word that opens a sentence has a capital that is not its own: Vegetables must become
    // vegetables before it can match a key, while Anna must stay as it is.
    const QString lower = keepsCapital(word) ? word : word.toLower();
    if (const auto it = forms.constFind(lower); it != forms.constEnd()) {
        return *it;
    }
    // Words that are their own headword end here, such as school and neighbours, and so does a
    // word the table does not know; the caller cannot tell the two apart.
    return lower;
}

namespace {

// A valued element of an entry file on its own line.
QString entryElement(const char16_t* tag, const QString& value) {
    const QString name = QString::fromUtf16(tag);
    // The CDATA section lets a value hold an ampersand unescaped, as the meaning of goodbye does.
    // What a value must not hold is two closing square brackets followed by a greater-than sign,
    // which would end the section early. The element takes exactly one line as long as the value
    // has no line break, and the line count of the school entry rests on this.
    return QLatin1Char('<') + name + QStringLiteral("><![CDATA[") + value +
           QStringLiteral("]]></") + name + QStringLiteral(">\r\n");
}

// A block of a word: the word, its headword, its phonetic, then `items` (each item's lines
// already written), then `sections`.
QString entryBlock(const QString& word, const QString& phonetic, const QString& items,
                   const QString& sections = {}) {
    // The items go inside the basic meanings, and the sections follow the closed explanation but
    // stay within the word. Both are put in as they are, so they must bring their own tags and
    // final line breaks. Section text is not in CDATA, and goodbye has bare ampersand codes there,
    // so the result is tagged text that a strict XML parser would refuse.
    return QStringLiteral("<单词块>\r\n") + entryElement(u"单词", word) +
           entryElement(u"单词原型", word) + QStringLiteral("<单词音标>\r\n") +
           entryElement(u"词典音标", phonetic) +
           QStringLiteral("</单词音标>\r\n<单词解释块>\r\n<基本词义>\r\n") + items +
           QStringLiteral("</基本词义>\r\n</单词解释块>\r\n") + sections +
           QStringLiteral("</单词块>\r\n");
}

// One item: part of speech, meaning and examples (sentence, translation or "" for none).
QString entryItem(const QString& partOfSpeech, const QString& meaning,
                  const std::vector<std::pair<QString, QString>>& examples,
                  const QString& preliminary = {}) {
    // With one translated example and no preliminary remark an item takes eight lines: three up to
    // the meaning, four for the example and one that closes the item.
    QString item = QStringLiteral("<单词项>\r\n") + entryElement(u"单词词性", partOfSpeech);
    // An empty remark writes no element at all, so whatever reads the text has to treat this tag
    // as optional; only the first item of goodbye has one.
    if (!preliminary.isEmpty()) {
        item += entryElement(u"预解释", preliminary);
    }
    item += entryElement(u"解释项", meaning);
    for (const auto& [sentence, translation] : examples) {
        item += QStringLiteral("<例句>\r\n") + entryElement(u"例句原型", sentence);
        // Without a translation the element is left out and not written empty, so the example
        // takes three lines instead of four. Say goodbye to your friends. is the one such example
        // here.
        if (!translation.isEmpty()) {
            item += entryElement(u"例句解释", translation);
        }
        item += QStringLiteral("</例句>\r\n");
    }
    return item + QStringLiteral("</单词项>\r\n");
}

}  // namespace

// Returns three entries, each a path and a whole text. The path has backslashes and a folder named
// after the first letter, all of the word in lower case, so Lily the girl shares lily.txt with the
// flower. The two blocks there differ in their word by case alone, and a lookup that ignores case
// could not choose between them.
const std::vector<DictionaryEntryFile>& didedeDictionaryEntries() {
    // The lambda is called on the spot, so the list can be put together step by step and still end
    // up const. As the initialiser of a static it runs once.
    static const std::vector<DictionaryEntryFile> files = [] {
        std::vector<DictionaryEntryFile> out;
        // Every tag, inline codes in values and sections, an example without translation.
        out.push_back(
            {QStringLiteral("\\Dic\\g\\goodbye.txt"),
             entryBlock(
                 QStringLiteral("goodbye"), QStringLiteral(",gUd'bai"),
                 entryItem(QStringLiteral("int."), QStringLiteral("再见&B"),
                           {{QStringLiteral("Goodbye, Lily."), QStringLiteral("再见，莉莉。")},
                            {QStringLiteral("Say goodbye to your friends."), QString()}},
                           QStringLiteral("(&I{用于道别})")) +
                     entryItem(QStringLiteral("n."), QStringLiteral("告别；道别"),
                               {{QStringLiteral("We said our goodbyes at the gate."),
                                 QStringLiteral("我们在门口道别。")}}),
                 QStringLiteral("<词性变化>\r\n复数：goodbyes (&I{名词})&D\r\n</词性变化>\r\n"
                                "<常用词组>\r\nsay goodbye to 向……告别\r\n"
                                "wave goodbye 挥手告别\r\n</常用词组>\r\n"
                                "<习惯用语>\r\nkiss something goodbye [&X{口语}] 失去某物\r\n"
                                "</习惯用语>\r\n"))});
        // 150 lines: the view shows its first items only.
        {
            QString items;
            // Seventeen items of eight lines each give 136 lines. The rest of the block adds 14:
            // eight before the items, two that close the meanings and the explanation, three of
            // the phrase section and the end of the word. Another number of items, or a
            // preliminary remark in one, changes the total of 150.
            for (int i = 1; i <= 17; ++i) {
                // Odd numbers are nouns and even ones verbs, nine and eight in all. The number
                // also goes into the meaning and both example texts, so each item is unique and
                // shows how far a shortened view has come.
                items += entryItem(i % 2 ? QStringLiteral("n.") : QStringLiteral("v."),
                                   QStringLiteral("学校；学业（义项%1）").arg(i),
                                   {{QStringLiteral("Example %1: We walk to school.").arg(i),
                                     QStringLiteral("例句%1：我们走路上学。").arg(i)}});
            }
            out.push_back({QStringLiteral("\\Dic\\s\\school.txt"),
                           entryBlock(QStringLiteral("school"), QStringLiteral("sku:l"), items,
                                      QStringLiteral("<常用词组>\r\nat school 在上学\r\n"
                                                     "</常用词组>\r\n"))});
        }
        // Two blocks: the flower, and the girl's name (found by its capital).
        out.push_back(
            {QStringLiteral("\\Dic\\l\\lily.txt"),
             entryBlock(QStringLiteral("lily"), QStringLiteral("'lIli"),
                        entryItem(QStringLiteral("n."), QStringLiteral("百合；百合花"),
                                  {{QStringLiteral("The lily is white."),
                                    QStringLiteral("这朵百合是白色的。")}})) +
                 entryBlock(QStringLiteral("Lily"), QStringLiteral("'lIli"),
                            entryItem(QStringLiteral("n."), QStringLiteral("莉莉（女子名）"),
                                      {{QStringLiteral("Hello, I am Lily."),
                                        QStringLiteral("你好，我是莉莉。")}}))});
        return out;
    }();
    return files;
}

QString lumenoHeadword(const QString& word) {
    return keepsCapital(word) ? word : word.toLower();
}

}  // namespace sample
