// Signs up, plays one round at a live table, and checks the settlement against rules and odds of its own.
// Usage: node live-player.js API_ROOT SOCKET_ROOT TOKEN TABLE, where TABLE is ab, td3, ud2 or rllt.
const { io } = require("socket.io-client");
const [apiRoot, socketRoot, token, table] = process.argv.slice(2);

// Roulette's areas 0, 143 and 148 are the zero, the even numbers and the first column.
const rouletteBets = Object.assign(Array(157).fill(0), { 0: 10, 143: 100, 148: 500 });
const games = {
  ab: { timer: "ABtimer", bets: [100, 30, 0], returned: ({ cards }) => (cards.length % 2 === 1 ? 200 : 60) },
  td3: {
    timer: "TDtimer",
    bets: [100, 10, 30],
    returned: ({ cardNumber: [tiger, dragon] }) => (tiger % 13 > dragon % 13 ? 200 : tiger % 13 < dragon % 13 ? 60 : 80),
  },
  ud2: {
    timer: "Udtimer",
    bets: [100, 10, 30],
    returned: ({ diceNumbers: [first, second] }) => (first + second > 7 ? 200 : first + second < 7 ? 60 : 70),
  },
  rllt: {
    timer: "Rllttimer",
    bets: rouletteBets,
    returned: ({ result }) => (result === 0 ? 360 : (result % 2 === 0 ? 200 : 0) + (result % 3 === 1 ? 1500 : 0)),
  },
};
const sum = (amounts) => amounts.reduce((total, amount) => total + amount, 0);

async function post(path, body) {
  const request = { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
  return (await fetch(apiRoot + path, request)).json();
}

async function play({ timer, bets, returned }) {
  const phone = "900000000" + Object.keys(games).indexOf(table);
  const account = await post("signupapi.php", { fullname: "Peer", phone, email: `${table}@example.test`, password: "open sesame" });
  const code = account.invite_code;
  const socket = io(socketRoot, { transports: ["websocket"], query: { token } });

  // The pot says when the bet was taken. On a busy machine it may come too late for a round, and is made again in the next.
  let taken = false;
  const potEvent = table.replace(/\d/, "") + "pot";
  socket.on(timer, (count) => {
    if (count === 0 && !taken) socket.emit(table + "userbet", JSON.stringify({ id: code, betindex: sum(bets), bets }));
  });
  socket.on(potEvent, (pots) => (taken ||= sum(pots[potEvent]) === sum(bets)));
  socket.on(table + "result", async (result) => {
    if (!taken) return;
    socket.close();
    const coins = Number((await post("getuserscoin.php", { code })).coins);
    console.log(coins === 10000 - sum(bets) + returned(result) ? "settled exactly" : `wrong: ${coins} coins after ${JSON.stringify(result)}`);
  });
}

play(games[table]);
