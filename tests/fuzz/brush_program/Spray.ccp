Spray: six dots scattered at random, at most three pixels from the pointer.
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
dot x2+int(rnd(7))-3,y2+int(rnd(7))-3
<pre> .  .   . .      .  .   .</pre>
