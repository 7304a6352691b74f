#include "answer_keys.hpp"

namespace orvana::content {

namespace {

// Fill-in sentences whose warning a reviewer has checked: the other entry would be wrong in this
// sentence, or the prompt or gloss pins the intended form. One line each, with the reason.
// {"5.5", "อันนี้___มาก (This is really worth it.)", "คุ้มค่า"},  // gloss pins the short form
const std::vector<ReviewedItem> kReviewedFillIns = {
    // Units 5 and 6.
    {"5.0", "ผม___กับคุณเรื่องค่าแรงขั้นต่ำครับ (I agree with you about the minimum wage.)", "ไม่เห็นด้วย"},  // gloss: agree
    {"5.0", "ผม___กับคุณเรื่องค่าแรงขั้นต่ำครับ (I agree with you about the minimum wage.)", "ไม่ค่อยเห็นด้วย"},  // gloss: agree
    {"5.0", "เรื่องนี้ดิฉันขอแสดง___หน่อยค่ะ (I'd like to give my opinion on this.)", "แสดงความคิดเห็น"},  // แสดง is already written
    {"5.0", "เรื่องนี้ดิฉันขอแสดง___หน่อยค่ะ (I'd like to give my opinion on this.)", "ความเห็นส่วนตัว"},  // gloss: not "personal"
    {"5.0", "___แล้ว ฉันชอบอยู่ในเมืองมากกว่า (Personally, I prefer living in the city.)", "ความเห็นส่วนตัว"},  // the frame is ส่วนตัวแล้ว
    {"5.1", "เขาลาออกโดยไม่บอก___ (He resigned without giving a reason.)", "มีเหตุผล"},  // บอกมีเหตุผล is not Thai
    {"5.1", "ช่วยพูดให้___หน่อยได้ไหมคะ เวลาเหลือน้อยแล้ว (Could you keep to the point, please? We're short of time.)", "ประเด็น"},  // พูดให้ประเด็น is not Thai
    {"5.1", "ข้อเสนอนี้___ ผมรับได้ (This proposal is reasonable. I can accept it.)", "เหตุผล"},  // the noun alone is not "reasonable"
    {"5.1", "ผมขอ___ประเด็นนี้หน่อยครับ (May I argue against this point?)", "ข้อโต้แย้ง"},  // a verb is needed
    {"5.2", "ผม___ว่าทำไมเขาไม่มา (I wonder why he didn't come.)", "สงสัยจะ"},  // gloss: wonder, not a guess
    {"5.2", "___ที่เขาจะย้ายไปเชียงใหม่ เขาพูดถึงบ่อยๆ (It's possible he'll move to Chiang Mai. He often talks about it.)", "ความเป็นไปได้"},  // the noun needs มี
    {"5.3", "ไม่ยาก___ค่ะ ลองดูก่อน (It's not hard, really. Give it a try first.)", "ไม่หรอก"},  // ไม่ is already written
    {"5.3", "ไม่ยาก___ค่ะ ลองดูก่อน (It's not hard, really. Give it a try first.)", "ไม่เป็นไรหรอก"},  // not Thai here
    {"5.3", "ฝนตก___ ไม่ได้เอาร่มมา (Oh no, it's gone and rained, and I didn't bring an umbrella.)", "ซะ"},  // "gone and" needs แล้ว
    {"5.3", "เขาไม่ฟังใคร___ (He doesn't listen to anyone at all.)", "ไม่เลย"},  // ไม่ is already written
    {"5.3", "เขาไม่ฟังใคร___ (He doesn't listen to anyone at all.)", "เอาเลย"},  // not Thai here
    {"5.3", "เขาไม่ฟังใคร___ (He doesn't listen to anyone at all.)", "ดีเลย"},  // not Thai here
    {"5.3", "เขาไม่ฟังใคร___ (He doesn't listen to anyone at all.)", "เชิญเลย"},  // not Thai here
    {"5.3", "A: ขอเข้าไปได้ไหมคะ B: ___ค่ะ (May I come in? Please, go right ahead.)", "เลย"},  // เลยค่ะ alone is no reply
    {"5.3", "A: ไปกินข้าวกันไหม B: ___ หิวพอดี (Shall we go and eat? Great, I'm just getting hungry.)", "เลย"},  // gloss: "Great"
    {"5.3", "A: ภาษาไทยเก่งมากนะคะ B: ___ครับ ยังต้องเรียนอีกเยอะ (Your Thai is very good. Oh no, not really, I still have a lot to learn.)", "หรอก"},  // หรอก needs ไม่
    {"5.4", "ชีวิตก็___ (That's life.)", "แหละ"},  // the saying is ชีวิตก็อย่างนี้แหละ
    {"5.4", "เขา___ที่บอกผม (He's the one who told me.)", "อย่างนี้แหละ"},  // not Thai here
    {"5.4", "ร้านนี้___ที่ผมพูดถึง (This is the very shop I was talking about.)", "อย่างนี้แหละ"},  // not Thai here
    {"5.5", "ราคาแพงหน่อย แต่___ (It's a bit expensive, but it's worth it.)", "ไม่คุ้ม"},  // gloss: worth it
    {"5.5", "ถ้าใช้น้อย แพ็กเกจนี้___ค่ะ (If you don't use much, this plan isn't worth it.)", "คุ้ม"},  // gloss: not worth it
    {"5.5", "ถ้าใช้น้อย แพ็กเกจนี้___ค่ะ (If you don't use much, this plan isn't worth it.)", "คุ้มค่า"},  // gloss: not worth it
    {"5.5", "ผม___ว่าส่งของทันพรุ่งนี้ครับ (I guarantee we'll deliver by tomorrow.)", "รับรองไม่ผิดหวัง"},  // not Thai here
    {"5.6", "ขอเชิญท่านประธาน___เปิดงานครับ (I now invite the chairperson to give the opening address.)", "กล่าวเปิด"},  // เปิด is already written
    {"5.6", "ขอเชิญท่านประธาน___เปิดงานครับ (I now invite the chairperson to give the opening address.)", "กล่าวต้อนรับ"},  // gloss: opening address
    {"5.6", "กระผมขอ___ทุกท่านในนามของคณะกรรมการ (On behalf of the committee, I would like to welcome you all.)", "กล่าว"},  // กล่าว needs an object
    {"5.6", "กระผมขอ___ทุกท่านในนามของคณะกรรมการ (On behalf of the committee, I would like to welcome you all.)", "ขอต้อนรับ"},  // ขอ is already written
    {"5.9", "___นะคะ ฝันดีค่ะ (Good night, sweet dreams.)", "ราตรี"},  // the greeting is ราตรีสวัสดิ์
    {"5.9", "วัด___อยู่ริมแม่น้ำเจ้าพระยา (Wat Arun, the Temple of Dawn, stands on the Chao Phraya river.)", "อรุณสวัสดิ์"},  // the temple is วัดอรุณ
    {"5.11", "พระราชินี___ไปทรงเยี่ยมผู้ป่วย (The Queen went to visit the patients.)", "รับเสด็จ"},  // the Queen does not greet herself
    {"5.11", "ประชาชนมา___ตลอดสองข้างทาง (People lined both sides of the road to greet the royal procession.)", "เสด็จ"},  // only royalty เสด็จ
    {"6.0", "เมื่อวานผม___ รอสองชั่วโมง เพื่อนไม่มา (I got stood up yesterday: I waited two hours and my friend never came.)", "เท"},  // เท is the one who ditches
    {"6.0", "เมื่อวานผม___ รอสองชั่วโมง เพื่อนไม่มา (I got stood up yesterday: I waited two hours and my friend never came.)", "โดน"},  // gloss: stood up
    {"6.1", "___ต้อมมาหรือยัง (Has Tom got here yet? — one old male friend asking about another)", "ไอ้บ้า"},  // a name follows
    {"6.1", "___ต้อมมาหรือยัง (Has Tom got here yet? — one old male friend asking about another)", "ไอ้หนุ่ม"},  // a name follows
    {"6.2", "รอ___นะ (Wait just a sec, OK?)", "นึง"},  // "one" alone is not "a sec"
    {"6.3", "ข่อย___เข้าใจ (I don't understand.)", "ซำบายดีบ่"},  // the greeting is not a negative
    {"6.4", "Thank the vendor at a Chiang Mai market, Northern style: ___", "เจ้า"},  // เจ้า alone is "yes", not thanks
    {"6.5", "___ใต้ได้ไหม (Can you speak Southern Thai?)", "แหลงใต้"},  // ใต้ is already written
    {"6.6", "หนังเรื่องนี้___มาก หัวเราะทั้งเรื่อง (This film is really funny; I laughed all the way through.)", "ฮาแตก"},  // does not take มาก
    {"6.6", "หนังเรื่องนี้___มาก หัวเราะทั้งเรื่อง (This film is really funny; I laughed all the way through.)", "ขำๆ"},  // means "not serious"
    {"6.6", "หนังเรื่องนี้___มาก หัวเราะทั้งเรื่อง (This film is really funny; I laughed all the way through.)", "ขำไม่ออก"},  // the opposite
    {"6.6", "หนังเรื่องนี้___มาก หัวเราะทั้งเรื่อง (This film is really funny; I laughed all the way through.)", "ตลกร้าย"},  // a noun, and not what the gloss says
    {"6.6", "เล่าแล้วไม่มีใครหัวเราะ ___อีกแล้ว (I told it and nobody laughed: another joke that fell flat.)", "มุก"},  // gloss: fell flat
    {"6.6", "พี่คนนี้ชอบ___ตอนกินข้าว (This guy loves cracking jokes over lunch.)", "มุก"},  // gloss: cracking jokes
    {"6.6", "เพื่อนโทรมาบอกว่าถูกหวย แต่จริงๆ แค่___เล่น (My friend rang to say he'd won the lottery, but he was just pulling my leg.)", "ล้อเล่น"},  // เล่น is already written
    {"6.6", "เพื่อนโทรมาบอกว่าถูกหวย แต่จริงๆ แค่___เล่น (My friend rang to say he'd won the lottery, but he was just pulling my leg.)", "พูดเล่น"},  // เล่น is already written
    {"6.8", "อย่าเชื่อที่เขาพูดมากนัก ___ ไปดูเองดีกว่า (Don't believe everything they say: seeing is believing, so go and look for yourself.)", "เท่า"},  // the blank takes the whole proverb
};

// Word-order sentences whose hint pins the place of their time or place word.
// {"2.12", "แม่บ้าน มา ทำความสะอาด ทุก วันจันทร์", "วันจันทร์"},  // hint: "the cleaner" first
const std::vector<ReviewedItem> kReviewedWordOrders = {
    // Units 5 and 6.
    {"5.0", "ผม มองว่า ค่าครองชีพ สูง ขึ้น ทุกปี", "ทุกปี"},  // hint: "every year" last
    {"5.2", "เขา คงไม่ มา วันนี้", "วันนี้"},  // hint: "today" last
    {"5.4", "ก็ วันนี้ วันหยุด ไง", "วันนี้"},  // hint: ก็ first; the rest is subject and predicate
    {"5.4", "ก็ วันนี้ วันหยุด ไง", "วันหยุด"},  // the predicate of วันนี้ cannot move
    {"5.5", "ไป พรุ่งนี้ ไม่ดีกว่าเหรอ คะ", "พรุ่งนี้"},  // hint: ไป first
    {"5.7", "เรื่องมีอยู่ว่า เมื่อวาน ฉัน ไป ตลาด", "เมื่อวาน"},  // hint: "yesterday" right after the opener
    {"5.12", "ขอ นิมนต์ หลวงพ่อ ไป ฉันเพล ที่ บ้าน ค่ะ", "ที่บ้าน"},  // hint: "at my house" after the meal
    {"6.0", "วันนี้ ขอ ชิลๆ ที่บ้าน", "วันนี้"},  // hint: "today" first
    {"6.0", "วันนี้ ขอ ชิลๆ ที่บ้าน", "ที่บ้าน"},  // the place follows its verb
    {"6.2", "เย็นนี้ ว่าง ป่ะ", "เย็นนี้"},  // hint: "this evening" first
    {"6.4", "พรุ่งนี้ จะ ปิ๊ก บ้าน", "พรุ่งนี้"},  // hint: "tomorrow" first
};

}  // namespace

ReviewedItems reviewedItems() { return {kReviewedFillIns, kReviewedWordOrders}; }

}  // namespace orvana::content
