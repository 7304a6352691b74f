#include "answer_keys.hpp"

namespace orvana::content {

namespace {

// Fill-in sentences whose warning a reviewer has checked: the other entry would be wrong in this
// sentence, or the prompt or gloss pins the intended form. One line each, with the reason.
// {"5.5", "อันนี้___มาก (This is really worth it.)", "คุ้มค่า"},  // gloss pins the short form
const std::vector<ReviewedItem> kReviewedFillIns = {
    // Units 3 and 4.
    {"3.0", "แม่ของพ่อ เรียกว่า___ (father's mother)", "ปู่ย่าตายาย"},  // all four grandparents, not one
    {"3.0", "พ่อแม่ของพ่อและพ่อแม่ของแม่ เรียกรวมกันว่า___ (Your father's parents and your mother's parents together are called ...)", "ปู่"},  // the gloss asks for all four together
    {"3.0", "พ่อแม่ของพ่อและพ่อแม่ของแม่ เรียกรวมกันว่า___ (Your father's parents and your mother's parents together are called ...)", "ย่า"},  // the gloss asks for all four together
    {"3.0", "พ่อแม่ของพ่อและพ่อแม่ของแม่ เรียกรวมกันว่า___ (Your father's parents and your mother's parents together are called ...)", "ตา"},  // the gloss asks for all four together
    {"3.0", "พ่อแม่ของพ่อและพ่อแม่ของแม่ เรียกรวมกันว่า___ (Your father's parents and your mother's parents together are called ...)", "ยาย"},  // the gloss asks for all four together
    {"3.2", "คุณป้าไหว้ผม ผมก็___ (Auntie wai'd me, so I returned her wai: the verb for returning a wai.)", "ไหว้"},  // gloss pins the verb for returning a wai
    {"3.2", "เขาชี้หน้าผู้ใหญ่ ___มาก (He pointed at an elder's face. That's very rude.)", "มารยาท"},  // มารยาทมาก would praise his manners
    {"3.3", "ไม่ต้อง___นะครับ ผมให้ (Don't feel bad about it, it's my gift.)", "ไม่ต้องเกรงใจ"},  // ไม่ต้อง is already in the sentence
    {"3.3", "ผม___ถามหัวหน้า (I don't dare ask my boss.)", "กล้า"},  // กล้า alone says the opposite of the gloss
    {"3.3", "เพื่อนบ้านคนนี้มี___มาก (This neighbour is very kind.)", "มีน้ำใจ"},  // มี is already in the sentence
    {"3.3", "เขา___บอกหัวหน้าว่าหัวหน้าทำผิด (She was brave enough to tell the boss he had got it wrong.)", "ไม่กล้า"},  // ไม่กล้า says the opposite of the gloss
    {"3.3", "ถ้าไม่เข้าใจ ต้อง___ถามนะคะ (If you don't understand, you have to be brave enough to ask.)", "ไม่กล้า"},  // ไม่กล้า says the opposite of the gloss
    {"3.4", "___ห้องน้ำอยู่ที่ไหนครับ (Do you happen to know where the toilet is?)", "ทราบ"},  // ทราบ alone does not open a question
    {"3.5", "ผมยัง___ว่าจะไปได้ไหม (I'm not sure yet whether I can go.)", "แน่ใจ"},  // แน่ใจ alone says the opposite of the gloss
    {"3.5", "ตอนนี้ยังไม่ซื้อครับ ___ครับ (I won't buy it yet. Let's leave it for now. — a man to a salesperson)", "ไว้"},  // ไว้ needs its time word; the gloss pins for now
    {"3.5", "ช่วงนี้ยุ่งมาก ___นะคะ (I'm really busy these days. Let's leave it for now.)", "ไว้"},  // ไว้ needs its time word; the gloss pins for now
    {"3.6", "พรุ่งนี้เช้าแม่จะ___ที่หน้าบ้าน (Tomorrow morning Mum will give alms in front of the house.)", "บาตร"},  // บาตร is the bowl, not the act
    {"3.7", "คุณถือ___อะไรครับ (What religion are you?)", "ศาสนาพุทธ"},  // the question asks which religion
    {"3.8", "คืนนี้เราจะไป___ที่แม่น้ำ (Tonight we're going to float krathongs at the river.)", "กระทง"},  // the blank needs the verb
    {"3.8", "คืนนี้เราจะไป___ที่แม่น้ำ (Tonight we're going to float krathongs at the river.)", "ลอย"},  // gloss pins "float krathongs"
    {"3.8", "เราซื้อ___สองใบที่ตลาด แล้วไปลอยที่แม่น้ำ (We bought two krathongs at the market, then floated them on the river.)", "ลอยกระทง"},  // you buy the float, not the festival
    {"3.9", "พี่ชายผมจะ___สองอาทิตย์ (My older brother is going to be a monk for two weeks.)", "งานบวช"},  // the blank needs the verb
    {"3.9", "___ด้วยนะคะ (Congratulations! — formal, at a wedding)", "แสดง"},  // แสดง alone is not a greeting
    {"3.9", "อย่าลืมเขียนชื่อบน___นะ (Don't forget to write your name on the envelope.)", "ใส่ซอง"},  // you write on the envelope, not on the act
    {"3.12", "ผมไม่กล้าเข้าบ้านหลังนั้น กลัว___ (I don't dare go into that house. I'm scared of ghosts.)", "ผีสิง"},  // gloss pins ghosts, not possession
    {"3.12", "เขาซื้อ___ทุกงวด (He buys a lottery ticket for every draw.)", "ถูกหวย"},  // you buy a ticket, not a win
    {"3.13", "คุณยายคนนี้___มาก ชอบให้ขนมเด็กๆ (This old lady is very kind. She likes giving sweets to the children.)", "ใจ"},  // ใจ alone is not a quality
    {"3.13", "อย่า___ ตอนเย็นรถติดทุกวัน (Don't be so impatient. The traffic is jammed every evening.)", "ใจ"},  // ใจ alone is not a quality
    {"3.14", "ลูกสาวผม___มาก ไม่กล้าพูดกับคนอื่น (My daughter is very shy. She doesn't dare talk to other people.)", "ขี้"},  // ขี้ is only the prefix
    {"3.14", "ป้าข้างบ้าน___ ร้อนก็บ่น ฝนตกก็บ่น (The auntie next door is always complaining: about the heat, about the rain.)", "ขี้"},  // ขี้ is only the prefix
    {"3.14", "ป้าข้างบ้าน___ ร้อนก็บ่น ฝนตกก็บ่น (The auntie next door is always complaining: about the heat, about the rain.)", "บ่น"},  // gloss pins "always complaining"
    {"4.0", "ตอนนี้มี___ รถไฟฟ้าหยุดวิ่งทั้งสาย (There's breaking news right now: the sky train has stopped along the whole line.)", "ข่าว"},  // gloss pins breaking news
    {"4.1", "เมื่อคืนนี้___ไฟไหม้ที่ตลาด (Last night a fire broke out at the market.)", "ที่เกิดเหตุ"},  // the scene is not a verb
    {"4.1", "ตำรวจมาถึง___เร็วมาก (The police reached the scene very quickly.)", "เกิดเหตุ"},  // gloss asks for the scene
    {"4.2", "ผมไป___ไม่ได้ เพราะผมไม่ใช่คนไทย (I can't go and vote, because I'm not Thai.)", "การเลือกตั้ง"},  // after ไป the blank needs the verb
    {"4.3", "ขายเหล้าให้เด็กอายุไม่ถึงยี่สิบปี___ (Selling alcohol to anyone under twenty is illegal.)", "กฎหมาย"},  // กฎหมาย alone does not say illegal
    {"4.3", "ถ้าจอดรถตรงนี้ต้องเสีย___ห้าร้อยบาท (If you park here you have to pay a 500-baht fine.)", "ปรับ"},  // after เสีย the fine is the noun ค่าปรับ
    {"4.4", "ต้องใช้___หนังสือเดินทางสองชุด (You need two sets of copies of your passport.)", "สำเนาถูกต้อง"},  // the words written on a copy, not the copy
    {"4.4", "ถ้า___ ต้องเสียค่าปรับวันละห้าร้อยบาท (If you overstay, the fine is 500 baht a day.)", "กำหนด"},  // กำหนด alone is the deadline, not overstaying
    {"4.5", "ผมอยาก___ในหุ้นไทย (I'd like to invest in Thai shares.)", "นักลงทุน"},  // after อยาก the blank needs the verb
    {"4.7", "___ ผู้จัดการฝ่ายบุคคล (Dear HR Manager)", "จึงเรียนมาเพื่อโปรดทราบ"},  // gloss pins the opening "Dear"
    {"4.7", "___ ผู้จัดการฝ่ายบุคคล (Dear HR Manager)", "จึงเรียนมาเพื่อโปรดพิจารณา"},  // gloss pins the opening "Dear"
    {"4.7", "___ ผู้จัดการฝ่ายบุคคล (Dear HR Manager)", "สำเนาเรียน"},  // gloss pins the opening "Dear"
    {"4.7", "ดิฉันได้___สำเนาหนังสือเดินทางมาพร้อมอีเมลนี้ (I have attached a copy of my passport to this email.)", "ไฟล์แนบ"},  // the blank needs the verb
    {"4.7", "ถนนหน้าอาคารกำลังซ่อม บริษัท___ขอให้พนักงานจอดรถที่อื่นชั่วคราว (The road in front of the building is under repair, so the company asks staff to park elsewhere for now.)", "จึงเรียนมาเพื่อโปรดทราบ"},  // a closing line, not a linking word
    {"4.7", "___กรอกแบบฟอร์มให้ครบ (Please fill in the form completely. A written notice.)", "จึงเรียนมาเพื่อโปรดทราบ"},  // a closing line, not "please"
    {"4.7", "ถนนหน้าอาคารกำลังซ่อม บริษัท___ขอให้พนักงานจอดรถที่อื่นชั่วคราว (The road in front of the building is under repair, so the company asks staff to park elsewhere for now.)", "จึงเรียนมาเพื่อโปรดพิจารณา"},  // a closing line, not a linking word
    {"4.7", "___กรอกแบบฟอร์มให้ครบ (Please fill in the form completely. A written notice.)", "จึงเรียนมาเพื่อโปรดพิจารณา"},  // a closing line, not "please"
    {"4.8", "ก่อน___ต้องงดอาหารแปดชั่วโมง (Before the blood test you must not eat for eight hours.)", "เลือด"},  // blood alone is not the test
    {"4.9", "ช่วงหน้าฝน ต้องระวัง___ (In the rainy season, watch out for dengue fever.)", "ไข้"},  // gloss pins dengue
    {"4.9", "ถ้า___ ต้องกักตัวอยู่บ้าน (If you're infected, you have to isolate at home.)", "ผู้ติดเชื้อ"},  // after ถ้า the blank needs the verb
    {"4.9", "ไข้หวัดใหญ่กำลัง___ในโรงเรียน (Flu is spreading in the school.)", "โรคระบาด"},  // after กำลัง the blank needs the verb
    {"4.10", "บริษัทนี้ใช้___ตอบคำถามลูกค้า (This company uses AI to answer customers' questions.)", "ปัญญา"},  // gloss pins AI
    {"4.10", "ลูกสาวผมชอบเรียน___มาก (My daughter loves studying science.)", "นักวิทยาศาสตร์"},  // you study the field, not the scientist
    {"4.10", "อาจารย์กำลัง___เรื่องการสอนภาษาไทยในโรงเรียน (The lecturer is doing research on how Thai is taught in schools.)", "นักวิจัย"},  // after กำลัง the blank needs the verb
    {"4.10", "อาจารย์กำลัง___เรื่องการสอนภาษาไทยในโรงเรียน (The lecturer is doing research on how Thai is taught in schools.)", "งานวิจัย"},  // after กำลัง the blank needs the verb
    {"4.11", "ที่คอนโดเรา___ก่อนทิ้ง (In our condo we sort our rubbish before throwing it away.)", "ขยะ"},  // the blank needs the verb
    {"4.11", "อย่าทิ้ง___ลงแม่น้ำ (Don't throw rubbish into the river.)", "แยกขยะ"},  // you throw rubbish, not the sorting
    {"4.12", "___คนกรุงเทพฯ ส่วนใหญ่นอนน้อยกว่าเจ็ดชั่วโมง (The results of the study show that most people in Bangkok sleep less than seven hours.)", "การศึกษา"},  // the sentence needs the whole findings frame
    {"4.12", "___คนกรุงเทพฯ ส่วนใหญ่นอนน้อยกว่าเจ็ดชั่วโมง (The results of the study show that most people in Bangkok sleep less than seven hours.)", "ศึกษา"},  // the sentence needs the whole findings frame
    {"4.12", "ผู้วิจัยใช้โปรแกรมสถิติ___ข้อมูล (The researcher used a statistics program to analyse the data.)", "จากการวิเคราะห์"},  // the blank needs the verb
    {"4.12", "รัฐบาลควรลงทุนใน___มากขึ้น (The government should invest more in education.)", "ศึกษา"},  // the slot needs the noun
    {"4.12", "รัฐบาลควรลงทุนใน___มากขึ้น (The government should invest more in education.)", "ผลการศึกษาพบว่า"},  // a findings frame, not a noun
    {"4.12", "___ครั้งนี้มีวัตถุประสงค์เพื่อศึกษาการนอนของนักศึกษา (This study aims to look at how students sleep.)", "ศึกษา"},  // the slot needs the noun
    {"4.12", "___ครั้งนี้มีวัตถุประสงค์เพื่อศึกษาการนอนของนักศึกษา (This study aims to look at how students sleep.)", "ผลการศึกษาพบว่า"},  // a findings frame, not a noun
    // End of units 3 and 4.
};

// Word-order sentences whose hint pins the place of their time or place word.
// {"2.12", "แม่บ้าน มา ทำความสะอาด ทุก วันจันทร์", "วันจันทร์"},  // hint: "the cleaner" first
const std::vector<ReviewedItem> kReviewedWordOrders = {
    // Units 3 and 4.
    {"3.5", "เสียดาย จัง วันนี้ ติดธุระ", "วันนี้"},  // hint: "today" before the reason
    {"3.5", "วันเสาร์ ผม ยุ่ง มาก ครับ", "วันเสาร์"},  // hint: "Saturday" first
    {"3.6", "แม่ ตักบาตร ทุกวัน", "ทุกวัน"},  // hint: "Mum" first, so every day ends the sentence
    {"3.7", "ยาย ไหว้ ศาลพระภูมิ ทุกเช้า", "ทุกเช้า"},  // hint: "Grandma" first
    {"3.10", "วันนี้ ผม เลี้ยง ครับ", "วันนี้"},  // hint: "today" first
    {"3.12", "พรุ่งนี้ ฉัน จะ ไป ดูดวง", "พรุ่งนี้"},  // hint: "tomorrow" first
    {"3.14", "วันนี้ ขี้เกียจ ทำงาน", "วันนี้"},  // hint: "today" first
    {"4.0", "รถไฟฟ้า สายใหม่ จ่อ เปิด เดือนหน้า", "เดือนหน้า"},  // hint: time at the end
    {"4.0", "คาดว่า ฝน จะ ตก หนัก พรุ่งนี้", "พรุ่งนี้"},  // hint: "tomorrow" last
    {"4.2", "ประชาชน ไป เลือกตั้ง วันอาทิตย์ นี้", "วันอาทิตย์"},  // hint: day at the end
    {"4.5", "เศรษฐกิจ ไทย ปีนี้ ชะลอตัว", "ปีนี้"},  // hint: "this year" right after "the Thai economy"
    {"4.6", "เรา พร้อม ลงนาม ใน สัญญา ภายใน วันนี้", "วันนี้"},  // hint: "we" first, and ภายในวันนี้ stays together
    {"4.8", "ผลตรวจ เลือด จะ ออก พรุ่งนี้", "พรุ่งนี้"},  // hint: "tomorrow" last
    {"4.10", "ดาวเทียม ดวง นี้ ส่ง ข้อมูล มา ทุก วัน", "ทุกวัน"},  // hint: "this satellite" first
    // End of units 3 and 4.
};

}  // namespace

ReviewedItems reviewedItems() { return {kReviewedFillIns, kReviewedWordOrders}; }

}  // namespace orvana::content
