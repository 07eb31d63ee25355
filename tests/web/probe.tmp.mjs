import {readFileSync} from 'node:fs';
import {start, settled} from './browser.mjs';
const env = await start();
const ctx = await env.browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
const page = await ctx.newPage();
await page.goto(env.base + '?nosw&seed=7');
await settled(page);
await page.waitForTimeout(800);
const png = readFileSync('/tmp/web2/desk.png').toString('base64');
const r = await page.evaluate(({png}) => new Promise((done) => {
  const image = new Image();
  image.onload = () => {
    const c = document.getElementById('game');
    const a = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const ref = document.createElement('canvas'); ref.width = c.width; ref.height = c.height;
    const rc = ref.getContext('2d'); rc.drawImage(image, 0, 0);
    const e = rc.getImageData(0, 0, c.width, c.height).data;
    const pts = [[10,10],[100,100],[300,50],[600,1500],[1100,2400],[585,1800]];
    done(pts.map(([x,y]) => { const i=(y*c.width+x)*4; return [x,y,[a[i],a[i+1],a[i+2]],[e[i],e[i+1],e[i+2]]]; }));
  };
  image.src = 'data:image/png;base64,' + png;
}), {png});
console.log(JSON.stringify(r));
await env.close();
