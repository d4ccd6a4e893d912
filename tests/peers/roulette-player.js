// Signs up, plays one Roulette round, and checks the settlement against odds of its own.
// Usage: node roulette-player.js API_ROOT SOCKET_ROOT TOKEN
const { io } = require("socket.io-client");
const [apiRoot, socketRoot, token] = process.argv.slice(2);

const areas = { zero: 0, even: 143, firstColumn: 148 };
const bets = Array(157).fill(0);
bets[areas.zero] = 10;
bets[areas.even] = 100;
bets[areas.firstColumn] = 500;
const returnOn = (number) => (number === 0 ? 360 : (number % 2 === 0 ? 200 : 0) + (number % 3 === 1 ? 1500 : 0));

async function post(path, body) {
  const request = { method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) };
  return (await fetch(apiRoot + path, request)).json();
}

async function play() {
  const details = { fullname: "Peer", phone: "9000000000", email: "peer@example.test", password: "open sesame" };
  const account = await post("signupapi.php", details);
  const code = account.invite_code ?? account.code;
  const socket = io(socketRoot, { transports: ["websocket"], query: { token } });

  // The pot says when the bet was taken. On a busy machine it may come too late for a round, and goes in the next.
  let taken = false;
  socket.on("Rllttimer", (count) => {
    if (count === 0 && !taken) socket.emit("rlltuserbet", JSON.stringify({ id: code, betindex: 610, bets }));
  });
  socket.on("rlltpot", ({ rlltpot }) => (taken ||= rlltpot[0] === 610));
  socket.on("rlltresult", async ({ result }) => {
    if (!taken) return;
    socket.close();
    const coins = Number((await post("getuserscoin.php", { code })).coins);
    console.log(coins === 10000 - 610 + returnOn(result) ? "settled exactly" : `wrong: ${coins} coins after ${result}`);
  });
}

play();
