#include "answer_keys.hpp"

namespace orvana::content {

namespace {

// Fill-in sentences whose warning a reviewer has checked: the other entry would be wrong in this
// sentence, or the prompt or gloss pins the intended form. One line each, with the reason.
// {"5.5", "อันนี้___มาก (This is really worth it.)", "คุ้มค่า"},  // gloss pins the short form
const std::vector<ReviewedItem> kReviewedFillIns = {
    // Units 1 and 2.
    {"1.1", "ผม___ต้นครับ (My name is Ton.)", "ชื่อจริง"},  // gloss says "name": ชื่อจริง here would say "real name"
    {"1.1", "ผม___ต้นครับ (My name is Ton.)", "คุณชื่ออะไร"},  // a question, wrong in this answer
    {"1.1", "ผม___ต้นครับ (My name is Ton.)", "ชื่อเล่นชื่ออะไร"},  // a question, wrong in this answer
    {"1.1", "คุณชื่อ___คะ (What's your name? a woman asking)", "คุณชื่ออะไร"},  // the blank follows คุณชื่อ; the whole question would repeat it
    {"1.1", "คุณชื่อ___คะ (What's your name? a woman asking)", "ชื่อเล่นชื่ออะไร"},  // a different question; gloss asks the name
    {"1.1", "___ชื่อบีครับ (My nickname is Bee.)", "ชื่อเล่นชื่ออะไร"},  // a question, wrong in this answer
    {"1.2", "สบายดี___ครับ (How are you?)", "สบายดีไหม"},  // the blank follows สบายดี; the whole phrase would repeat it
    {"1.2", "สบายดี___ครับ (How are you?)", "ใช่ไหม"},  // "you're well, right?" is not "How are you?"
    {"1.2", "สบายดี___ครับ (How are you?)", "หรือ"},  // a bare หรือ does not make "How are you?"
    {"1.2", "สบายดี___ครับ (How are you?)", "เปล่า"},  // เปล่า alone is an answer, not a tag
    {"1.2", "ผม___ยุ่งครับ (I'm not busy.)", "ไม่ใช่"},  // ไม่ใช่ cannot deny an adjective
    {"1.2", "คุณชื่อแอน___บีคะ (Is your name Ann or Bee?)", "หรือเปล่า"},  // "or not" does not fit an A-or-B question
    {"1.2", "ผมสบายดีครับ คุณ___ครับ (I'm fine. And you?)", "คุณล่ะ"},  // the blank follows คุณ; the whole phrase would repeat it
    {"1.2", "คุณง่วง___คะ (Are you sleepy or not? Use the \"or not\" tag.)", "หรือ"},  // gloss pins the "or not" tag
    {"1.2", "คุณง่วง___คะ (Are you sleepy or not? Use the \"or not\" tag.)", "เปล่า"},  // gloss pins the "or not" tag
    {"1.2", "___ค่ะ ดิฉันชื่อมาลี (That's right, my name is Malee.)", "ไม่ใช่"},  // gloss says "That's right"
    {"1.2", "___ค่ะ ดิฉันชื่อมาลี (That's right, my name is Malee.)", "ใช่ไหม"},  // a question, wrong as a confirming answer
    {"1.3", "เขาเป็น___คะ (Who is she?)", "ของใคร"},  // "whose" does not fit "Who is she?"
    {"1.3", "ผม___แอนครับ (I know Ann.)", "คนรู้จัก"},  // a noun, wrong as the verb here
    {"1.3", "บ้าน___คะ (Whose house is it?)", "ของ"},  // ของ alone leaves the question word out
    {"1.3", "___รู้จักต้น (We know Ton.)", "พวก"},  // พวก alone is not a pronoun
    {"1.4", "คุณมาจาก___ครับ (Where are you from?)", "มาจากไหน"},  // the blank follows มาจาก; the whole phrase would repeat it
    {"1.4", "ผม___อังกฤษครับ (I'm from England.)", "มาจากไหน"},  // a question, wrong in a statement
    {"1.4", "คุณอยู่___คะ (Where do you live?)", "มาจากไหน"},  // gloss asks where you live, not where you come from
    {"1.4", "ผมอยู่ที่ประเทศ___ครับ (I live in Thailand.)", "คนไทย"},  // ประเทศ needs the country name, not "Thai person"
    {"1.4", "ดิฉันมาจาก___ค่ะ (I'm from America.)", "ประเทศ"},  // ประเทศ alone names no country
    {"1.5", "ดิฉันไม่___ค่ะ (I don't understand.)", "ไม่เข้าใจ"},  // the blank follows ไม่; the whole phrase would repeat it
    {"1.5", "\"thank you\" ภาษาไทยพูดว่า___คะ (How do you say \"thank you\" in Thai?)", "ภาษาไทยพูดว่ายังไง"},  // the blank ends the phrase; the whole phrase would repeat it
    {"1.7", "___ห้าบาท (15 baht)", "สิบเอ็ด"},  // gloss gives 15
    {"1.7", "___ห้าบาท (15 baht)", "ยี่สิบ"},  // gloss gives 15
    {"1.7", "___ห้าบาท (15 baht)", "ยี่สิบเอ็ด"},  // gloss gives 15
    {"1.7", "ยี่สิบ___บาท (21 baht)", "สิบเอ็ด"},  // the blank follows ยี่สิบ; only เอ็ด completes 21
    {"1.7", "ยี่สิบ___บาท (21 baht)", "ยี่สิบเอ็ด"},  // the blank follows ยี่สิบ; only เอ็ด completes 21
    {"1.7", "ทั้งหมด___คะ (How much altogether?)", "ทั้งหมดเท่าไหร่"},  // the blank follows ทั้งหมด; the whole phrase would repeat it
    {"1.8", "___กุญแจผมครับ (This is my key.)", "นี้"},  // นี้ follows a noun and cannot stand first
    {"1.8", "___กุญแจผมครับ (This is my key.)", "อัน"},  // อัน alone is not "this"
    {"1.8", "___กุญแจผมครับ (This is my key.)", "ที่นี่"},  // "here" does not fit "This is my key"
    {"1.8", "คุณ___มือถือไหมคะ (Do you have a mobile phone?)", "ไม่มี"},  // gloss asks "Do you have", not "don't you have"
    {"1.8", "บ้าน___เป็นบ้านเพื่อนผม (That house is my friend's house.)", "อันนั้น"},  // houses are not counted with อัน
    {"1.8", "ที่นี่___ถุงครับ (There are no plastic bags here.)", "มี"},  // gloss says there are none
    {"1.8", "___มีที่ชาร์จไหมคะ (Is there a charger there?)", "นั่น"},  // นั่น alone is "that", not "there"
    {"1.8", "___เป็นกระเป๋าเงินของใครครับ (Whose wallet is that? It is near the person you ask.)", "นั้น"},  // นั้น follows a noun and cannot stand first
    {"1.8", "___เป็นกระเป๋าเงินของใครครับ (Whose wallet is that? It is near the person you ask.)", "อัน"},  // อัน alone is not "that"
    {"1.8", "___เป็นกระเป๋าเงินของใครครับ (Whose wallet is that? It is near the person you ask.)", "ที่นั่น"},  // "there" does not fit "Whose wallet is that?"
    {"1.8", "มือถือ___ของคุณหรือเปล่าคะ (Is this phone yours?)", "อัน"},  // อัน alone is not "this"
    {"1.9", "คุณ___อะไรครับ (What are you doing?)", "ทำอะไร"},  // the blank is followed by อะไร; the whole phrase would repeat it
    {"1.10", "___วันอะไรคะ (What day is it today?)", "วัน"},  // gloss pins "today"
    {"1.10", "วันอาทิตย์เป็น___ของดิฉัน (Sunday is my day off.)", "วัน"},  // วัน alone is not "day off"
    {"1.10", "หนึ่ง___มีเจ็ดวัน (A week has seven days.)", "วันอาทิตย์"},  // gloss says "a week"
    {"1.10", "หนึ่ง___มีเจ็ดวัน (A week has seven days.)", "เสาร์อาทิตย์"},  // gloss says "a week"
    {"1.10", "___นี้ผมต้องไปเชียงใหม่ครับ (This week I have to go to Chiang Mai.)", "วันอาทิตย์"},  // gloss pins "this week"
    {"1.10", "___นี้ผมต้องไปเชียงใหม่ครับ (This week I have to go to Chiang Mai.)", "เสาร์อาทิตย์"},  // gloss pins "this week"
    {"1.11", "ตอนนี้___โมงคะ (What time is it now?)", "กี่โมง"},  // the blank is followed by โมง; the whole phrase would repeat it
    {"1.11", "ยิมเปิดหก___เช้า (The gym opens at 6 a.m.)", "กี่โมง"},  // a question word, wrong in a statement
    {"1.12", "ดิฉัน___วันที่สิบ เมษายนค่ะ (I was born on 10 April.)", "วันเกิด"},  // a noun, wrong as the verb "was born"
    {"1.12", "___ผมอายุสี่สิบปี (This year I'm 40.)", "ปี"},  // ปี alone is not "this year"
    {"1.13", "ผม___ครับ (I'm hungry.)", "ข้าว"},  // ข้าว alone is not "hungry"
    {"1.13", "กะเพราหมู___ (pork with holy basil and a fried egg)", "ไข่"},  // gloss pins "a fried egg"
    {"1.13", "เราไป___ที่บ้านเพื่อน (We're going to eat at a friend's house.)", "ข้าว"},  // ข้าว alone is not a verb
    {"1.13", "ผมไม่กินเนื้อ ผมกิน___ผักครับ (I don't eat meat. I eat stir-fried vegetables.)", "ข้าวผัด"},  // gloss says stir-fried vegetables, not fried rice
    {"1.13", "ผมไม่กินเนื้อ ผมกิน___ผักครับ (I don't eat meat. I eat stir-fried vegetables.)", "ผัดไทย"},  // a dish name, wrong before ผัก
    {"1.14", "ดิฉัน___ผัดไทยค่ะ (I'll have pad thai.)", "ไม่เอา"},  // gloss says "I'll have"
    {"1.14", "ขอ___ช้อนค่ะ (Just a spoon, please.)", "แค่นี้"},  // "that's all" does not fit before ช้อน
    {"1.15", "ไม่___พริกครับ (No chilli, please.)", "ไม่ใส่"},  // the blank follows ไม่; the whole phrase would repeat it
    {"1.16", "___อยู่ที่ไหนคะ (Where's the toilet?)", "ห้องน้ำอยู่ที่ไหน"},  // the blank is followed by อยู่ที่ไหน; the whole phrase would repeat it
    {"1.16", "ดิฉันไป___ซื้อน้ำค่ะ (I'm going to 7-Eleven to buy water.)", "ร้าน"},  // gloss pins 7-Eleven
    {"1.16", "___นี้ปิดวันจันทร์ครับ (This shop is closed on Mondays.)", "ร้านอาหาร"},  // gloss says "shop"
    {"1.16", "___นี้ปิดวันจันทร์ครับ (This shop is closed on Mondays.)", "ร้านกาแฟ"},  // gloss says "shop"
    {"1.16", "___นี้ปิดวันจันทร์ครับ (This shop is closed on Mondays.)", "ร้านสะดวกซื้อ"},  // gloss says "shop"; นี้ after the longer name is unusual
    {"1.16", "ที่นี่มี___ไหมคะ (Is there a convenience store here?)", "ร้าน"},  // gloss pins "convenience store"
    {"1.17", "___ซ้ายที่สี่แยกครับ (Turn left at the crossroads.)", "เลี้ยวซ้าย"},  // the blank is followed by ซ้าย; the whole phrase would repeat it
    {"1.17", "___ซ้ายที่สี่แยกครับ (Turn left at the crossroads.)", "เลี้ยวขวา"},  // gloss says "left"
    {"1.17", "บ้านผมอยู่___สิบเอ็ด (My house is in Soi 11.)", "ปากซอย"},  // gloss says "in Soi 11", not at its mouth
    {"1.17", "ผม___ครับ (I'm lost.)", "ทาง"},  // ทาง alone is not "lost"
    {"1.17", "ไป___ค่ะ (Go this way.)", "ทาง"},  // ทาง alone is not "this way"
    {"1.18", "มือถืออยู่___โต๊ะครับ (The phone is on the table.)", "ข้าง"},  // ข้าง alone means "beside", not "on"
    {"1.18", "ห้องน้ำอยู่___ครับ (The toilet is outside.)", "ข้าง"},  // ข้าง alone means "beside", not "outside"
    {"1.18", "___มีร้านอาหารไหมคะ (Are there any restaurants around here?)", "แถว"},  // แถว alone needs นี้ for "around here"
    {"1.18", "ยามอยู่___ตึกครับ (The guard is behind the building.)", "ข้าง"},  // ข้าง alone means "beside", not "behind"
    {"1.19", "___ผมอยู่ที่อังกฤษครับ (My parents live in England.)", "พ่อ"},  // gloss pins "parents"
    {"1.19", "___ผมอยู่ที่อังกฤษครับ (My parents live in England.)", "แม่"},  // gloss pins "parents"
    {"1.19", "___ผมอายุยี่สิบปี (My younger sister is twenty.)", "น้อง"},  // gloss pins "younger sister"
    {"1.19", "___ผมอายุยี่สิบปี (My younger sister is twenty.)", "สาว"},  // สาว alone is not a family word
    {"1.21", "ผมเรียนภาษาไทย___ภรรยาผมเป็นคนไทย (I study Thai because my wife is Thai.)", "ว่า"},  // ว่า alone is not "because"
    {"1.21", "ดิฉัน___ว่าเขาเป็นคนดี (I think he's a good person.)", "คิดว่า"},  // the blank is followed by ว่า; the whole phrase would repeat it
    {"1.21", "ผม___ครับ (I don't know.)", "รู้"},  // gloss says "I don't know"
    {"2.1", "ขอ___ใส่ดูได้ไหมคะ (Can I try it on?)", "ห้องลองเสื้อ"},  // a room, wrong as the verb
    {"2.1", "___อยู่ที่ไหนคะ (Where is the fitting room?)", "เสื้อ"},  // gloss pins "fitting room"
    {"2.1", "___อยู่ที่ไหนคะ (Where is the fitting room?)", "ลอง"},  // gloss pins "fitting room"
    {"2.2", "คุณกินข้าว___ (Have you eaten yet?)", "ยังไม่ได้"},  // "not yet" is an answer, not the question tag
    {"2.2", "อาทิตย์___ฉันไปเชียงใหม่ (Last week I went to Chiang Mai.)", "แล้ว"},  // อาทิตย์แล้ว is not Thai; last week needs ที่แล้ว
    {"2.2", "อาทิตย์___ฉันไปเชียงใหม่ (Last week I went to Chiang Mai.)", "อาทิตย์ที่แล้ว"},  // the blank follows อาทิตย์; the whole phrase would repeat it
    {"2.2", "อาทิตย์___ฉันไปเชียงใหม่ (Last week I went to Chiang Mai.)", "ปีที่แล้ว"},  // the blank follows อาทิตย์; ปี cannot follow it
    {"2.2", "___เด็ก ผมอยู่ที่อังกฤษ (As a child I lived in England.)", "ตอนเด็ก"},  // the blank is followed by เด็ก; the whole phrase would repeat it
    {"2.2", "ฉัน___ไปภูเก็ตสองครั้ง (I've been to Phuket twice.)", "ไม่เคย"},  // gloss says "twice", so never is wrong
    {"2.3", "ผม___อาบน้ำอยู่ (I'm in the shower right now.)", "กำลังจะ"},  // "about to" clashes with อยู่ and the gloss "right now"
    {"2.3", "พรุ่งนี้ฉัน___ไปตลาด (Tomorrow I'm going to the market.)", "กำลังจะ"},  // gloss says "I'm going to", not "about to"
    {"2.3", "เขา___บ้านหกโมงเย็น (He goes home at six in the evening.)", "กลับบ้าน"},  // the blank is followed by บ้าน; the whole phrase would repeat it
    {"2.3", "กินข้าวเสร็จแล้ว ผม___จาน (After eating I wash the dishes.)", "ล้างหน้า"},  // the object is จาน; ล้างหน้า already has one
    {"2.3", "ผม___ตอนห้าทุ่ม (I go to bed at 11 p.m.)", "ตื่นนอน"},  // gloss says "go to bed"
    {"2.4", "วันเสาร์นี้คุณ___ไหม (Are you free this Saturday?)", "ไม่ว่าง"},  // gloss asks "Are you free"
    {"2.4", "วันเสาร์นี้คุณ___ไหม (Are you free this Saturday?)", "ตอนว่าง"},  // a noun, wrong as the verb
    {"2.5", "ร้านนี้อร่อย___ร้านนั้น (This stall is tastier than that one.)", "น้อยกว่า"},  // gloss says "tastier"
    {"2.5", "ร้านนี้อร่อย___ร้านนั้น (This stall is tastier than that one.)", "ดีกว่า"},  // อร่อยดีกว่า does not say "tastier than"
    {"2.5", "มือถือของผมกับของคุณ___ (My phone and yours are the same.)", "เหมือน"},  // A กับ B needs เหมือนกัน
    {"2.5", "เขาพูดภาษาไทย___คนไทย (She speaks Thai like a Thai.)", "เหมือนกัน"},  // "like X" needs เหมือน before the noun
    {"2.6", "ลูกผม___ (My child has a fever.)", "ไข้"},  // ไข้ alone needs เป็น or มี
    {"2.6", "คุณต้องไปหา___ (You need to see a doctor.)", "ไปหาหมอ"},  // the blank follows ไปหา; the whole phrase would repeat it
    {"2.6", "ผม___กุญแจไม่เจอ (I've looked for my keys and can't find them.)", "ไปหาหมอ"},  // gloss is about keys, not a doctor
    {"2.6", "เขามี___สูง (He has a high fever.)", "เป็นไข้"},  // มี is already there; มีเป็นไข้ is not Thai
    {"2.6", "ผม___และคลื่นไส้ (I'm dizzy and I feel sick.)", "หัว"},  // หัว alone is not "dizzy"
    {"2.7", "แพงไป ___ได้ไหมครับ (That's too expensive. Can you lower the price?)", "ลดได้ไหม"},  // the blank is followed by ได้ไหม; the whole phrase would repeat it
    {"2.7", "ลืม___ค่ะ (You've forgotten your change! A woman vendor calling out.)", "ทอน"},  // ลืมทอน is the vendor forgetting, not the customer
    {"2.7", "ขอกล้วย___ค่ะ (Half a kilo of bananas, please.)", "กิโล"},  // gloss pins half a kilo
    {"2.7", "ขอกล้วย___ค่ะ (Half a kilo of bananas, please.)", "ขีด"},  // gloss pins half a kilo
    {"2.8", "___อยู่ที่ไหนคะ (Where's the bus stop?)", "รถเมล์"},  // gloss pins "bus stop"
    {"2.9", "วันหยุดนี้เขากลับบ้าน___ (This holiday he is going home upcountry.)", "จังหวัด"},  // กลับบ้านจังหวัด is not Thai
    {"2.9", "คุณมาจาก___อะไรคะ (Which province are you from?)", "ต่างจังหวัด"},  // "which province" needs จังหวัด
    {"2.10", "ผมไปซื้อยาที่___ (I'm going to buy medicine at the pharmacy.)", "ยา"},  // ซื้อยาที่ยา is not Thai
    {"2.10", "คุณ___ดื่มน้ำเยอะๆ (You should drink plenty of water.)", "ไม่ควร"},  // gloss says "should"
    {"2.10", "ขอ___ครับ ผมปวดหัว (Some painkillers, please. I have a headache.)", "ยา"},  // gloss pins "painkillers"
    {"2.11", "คอนโดนี้มีสอง___ (This condo has two bedrooms.)", "ห้อง"},  // gloss pins "bedrooms"
    {"2.11", "มี___ไหมคะ (Do you have any rooms free?)", "ห้องนอน"},  // gloss asks for any free room, not a bedroom
    {"2.12", "เมื่อวาน___สามชั่วโมง (Yesterday the power was out for three hours.)", "ไฟ"},  // ไฟ alone is not "the power was out"
    {"2.12", "เสาร์อาทิตย์ผม___และทำความสะอาดบ้าน (At weekends I do the laundry and clean the house.)", "เครื่องซักผ้า"},  // a machine, wrong as the verb
    {"2.13", "คุณทำ___อะไรคะ (What do you do for a living?)", "ทำงาน"},  // the blank follows ทำ; the whole word would repeat it
    {"2.13", "คุณทำ___อะไรคะ (What do you do for a living?)", "เพื่อนร่วมงาน"},  // "colleague" does not fit the question
    {"2.13", "คุณทำ___อะไรคะ (What do you do for a living?)", "ว่างงาน"},  // "unemployed" does not fit the question
    {"2.13", "เขา___แท็กซี่ครับ (He drives a taxi.)", "คนขับรถ"},  // a noun, wrong without เป็น
    {"2.13", "ตอนนี้เขา___อยู่ (He's out of work at the moment.)", "งาน"},  // งาน alone is not "out of work"
    {"2.14", "วันนี้มี___บ่ายสองโมง (There's a meeting at two this afternoon.)", "ห้องประชุม"},  // gloss says "a meeting", not a room
    {"2.14", "ผมจะ___อีเมลพรุ่งนี้ (I'll send the email tomorrow.)", "กำหนดส่ง"},  // a noun, wrong as the verb
    {"2.14", "วันนี้ผมไม่สบาย ขอ___ครับ (I'm ill today. I'd like to take sick leave.)", "ลา"},  // gloss pins "sick leave"
    {"2.14", "รถติดมาก ไปไม่___ (The traffic is terrible. I won't make it in time.)", "ไม่ทัน"},  // the blank follows ไม่; the whole phrase would repeat it
    {"2.14", "เดี๋ยวผม___หาคุณนะ (I'll phone you in a moment.)", "โทรกลับ"},  // gloss says "phone you", not "call you back"
    {"2.14", "คุณนิดไม่อยู่ค่ะ ___ไหมคะ (Khun Nid isn't in. Would you like to leave a message?)", "ข้อความ"},  // the offer needs the verb ฝาก
    {"2.16", "___ว่าง ก็ไปด้วยกันนะ (If you're free, let's go together.)", "ถ้าอย่างนั้น"},  // "in that case" cannot open a condition
    {"2.17", "ตอนนี้___ (It's raining now.)", "ฝน"},  // gloss says "raining"
    {"2.17", "ตอนนี้___ (It's raining now.)", "ตก"},  // gloss says "raining"
    {"2.17", "หน้าหนาวที่เชียงใหม่___มาก (In the cool season it's very cold in Chiang Mai.)", "หน้าหนาว"},  // the sentence already names the cool season
    {"2.18", "ผมอยากเปิด___ครับ (I'd like to open an account.)", "เปิดบัญชี"},  // the blank follows เปิด; the whole phrase would repeat it
    {"2.18", "ผมอยากเปิด___ครับ (I'd like to open an account.)", "สมุดบัญชี"},  // one opens an account, not a passbook
    {"2.18", "ธนาคารให้___กับบัตร (The bank gives you a passbook and a card.)", "บัญชี"},  // gloss pins "passbook"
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
    // Words taught late in the revision, inside answers already given.
    {"2.12", "เมื่อวาน___สามชั่วโมง (Yesterday the power was out for three hours.)", "ดับ"},  // ดับ alone leaves out ไฟ, the power the gloss names
    {"2.16", "รอ___เขาจะมา (Wait until he comes.)", "จน"},  // จน without กว่า does not take the จะ that follows
    {"5.6", "วันนี้ผมจะ___โครงการใหม่ของบริษัทครับ (Today I'll present the company's new project.)", "นำ"},  // นำ alone is "lead, bring", not "present"
    {"6.10", "แมวตัวนี้ไม่มีบ้าน ___จัง (This cat has no home. Poor thing.)", "น่า"},  // น่า never stands alone
    // Practice added with those words.
    {"1.4", "คุณเป็นคน___อะไรคะ (What nationality are you?)", "ต่างชาติ"},  // คนต่างชาติอะไร does not ask a nationality
    {"1.4", "เขาเป็นคนต่าง___ (He is a foreigner.)", "ต่างชาติ"},  // the blank follows ต่าง; the whole word would repeat it
    {"1.8", "ผมไม่___ปากกาครับ (I don't have a pen.)", "ไม่มี"},  // the blank follows ไม่; the whole phrase would repeat it
    {"2.5", "ร้านนี้แพง___ร้านนั้น (This shop is more expensive than that one.)", "น้อยกว่า"},  // gloss says "more expensive"
    {"2.5", "ร้านนี้แพง___ร้านนั้น (This shop is more expensive than that one.)", "ดีกว่า"},  // แพงดีกว่า says nothing
    {"2.9", "รถไฟไปเชียงใหม่มีวันละสาม___ (There are three trains a day to Chiang Mai.)", "เที่ยวบิน"},  // flights are not trains
    {"2.9", "รถไฟไปเชียงใหม่มีวันละสาม___ (There are three trains a day to Chiang Mai.)", "เที่ยวเดียว"},  // "one-way", not a count
    {"3.5", "เข้ามา___ละคนนะคะ (Come in one at a time, please.)", "อีกที"},  // only ทีละ says "one at a time"
    {"3.5", "วันนี้ไม่ว่าง ไว้___นะ (I'm not free today. Another time, OK?)", "คิดดูก่อน"},  // gloss asks "another time", not "let me think"
    {"3.5", "วันนี้ไม่ว่าง ไว้___นะ (I'm not free today. Another time, OK?)", "ไว้ก่อน"},  // the blank follows ไว้; the whole phrase would repeat it
    {"4.9", "ประกันสุขภาพของบริษัท___ค่ารักษาพยาบาลทั้งหมด (The company's health insurance covers all medical costs.)", "สำรองจ่าย"},  // the patient, not the insurer, pays in advance
    {"4.13", "ค่าธรรมเนียมเท่า___ (How much is the fee? (written form))", "เท่าใด"},  // the blank follows เท่า; the whole word would repeat it
};

// Word-order sentences whose hint pins the place of their time or place word.
// {"2.12", "แม่บ้าน มา ทำความสะอาด ทุก วันจันทร์", "วันจันทร์"},  // hint: "the cleaner" first
const std::vector<ReviewedItem> kReviewedWordOrders = {
    // Units 1 and 2.
    {"1.8", "ที่นี่ มี ที่ชาร์จ ไหม คะ", "ที่นี่"},  // hint: "here" first
    {"1.10", "วันนี้ วัน อะไร ครับ", "วันนี้"},  // hint: "today" first
    {"1.10", "พรุ่งนี้ เป็น วันหยุด", "พรุ่งนี้"},  // hint: "tomorrow" first
    {"1.10", "พรุ่งนี้ เป็น วันหยุด", "วันหยุด"},  // hint: "tomorrow" first, so วันหยุด is the complement
    {"1.10", "วันเสาร์ ผม ไป ดูหนัง", "วันเสาร์"},  // hint: the day first
    {"1.11", "ตอนนี้ กี่ โมง ครับ", "ตอนนี้"},  // hint: "now" first
    {"1.12", "วันนี้ วันที่ เท่าไหร่", "วันนี้"},  // hint: "today" first
    {"1.16", "ที่นี่ มี ร้านกาแฟ ไหม", "ที่นี่"},  // hint: "here" first
    {"1.16", "โรงพยาบาล อยู่ ที่นั่น", "ที่นั่น"},  // ที่นั่น is the place after อยู่ and cannot move
    {"1.20", "แถว นี้ เงียบ มาก", "แถวนี้"},  // hint: "around here" first
    {"2.2", "เขา เพิ่ง ไป เมื่อกี้", "เมื่อกี้"},  // hint: "she" first, so เมื่อกี้ ends the sentence
    {"2.2", "ปีที่แล้ว ผม ไป ญี่ปุ่น ครั้งแรก", "ปีที่แล้ว"},  // hint: "last year" first
    {"2.3", "พรุ่งนี้ เขา จะ ตื่น ตีห้า", "พรุ่งนี้"},  // hint: "tomorrow" first
    {"2.4", "เสาร์อาทิตย์ นี้ ผม อาจจะ ไป ว่ายน้ำ", "เสาร์อาทิตย์"},  // hint: "this weekend" first
    {"2.12", "แม่บ้าน มา ทำความสะอาด ทุก วันจันทร์", "วันจันทร์"},  // hint: "the cleaner" first, and ทุก binds to the day
    {"2.13", "ผม ทำงาน ที่นี่ มา ห้า ปี แล้ว", "ที่นี่"},  // hint: "I" first; ที่นี่ stays after ทำงาน
    {"2.14", "ขอ เลื่อน ประชุม ไป พรุ่งนี้", "พรุ่งนี้"},  // พรุ่งนี้ is where the meeting moves to, after ไป
    {"2.16", "ผม อยู่ ที่นี่ ตั้งแต่ ปีที่แล้ว", "ที่นี่"},  // hint: "I" first; ที่นี่ stays after อยู่
    {"2.16", "ผม อยู่ ที่นี่ ตั้งแต่ ปีที่แล้ว", "ปีที่แล้ว"},  // hint: "I" first; ปีที่แล้ว stays after ตั้งแต่
    {"2.17", "วันนี้ อากาศ ร้อน มาก", "วันนี้"},  // hint: "today" first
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
